import QtQuick 2.12

// How big the buffers and the FFT are, in whole analysis frames, and which
// sample type the whole graph carries.
QtObject {
    id: datam

    property int framesizemult: 1
    // The analysis frame: enough source frames to span at least 2 ms.
    property int framesize: src.framesize * framesizemult
    property int ftsize: 64 * 1024
    property int nftbuffs: 3
    property string dtype: "float"
    property string units: "W"
    property string unitsdescription: qsTr("Power")

    // A size near reqsize in whole frames of the given size, at least one;
    // 0 while no frame is known.
    function wholeFrames(reqsize, frame) {
        if (!(frame > 0))
            return 0
        return Math.max(1, Math.floor(reqsize / frame + 0.5)) * frame
    }

    function setFtSize(reqsize, frame) {
        var newsize = wholeFrames(reqsize, frame)
        if (newsize !== 0 && ftsize !== newsize)
            ftsize = newsize
    }

    function newSource() {
        var mult = Math.ceil(0.002 / (src.framesize / src.rate))
        if (!isFinite(mult))
            mult = 0
        framesizemult = Math.max(1, mult)
        // The frame binding may not have seen the new source yet.
        setFtSize(ftsize, src.framesize * framesizemult)
    }

    function requestBuffSize(reqsize) {
        var newsize = wholeFrames(reqsize, framesize)
        if (newsize === 0)
            return
        console.log("request: " + reqsize, "try: " + newsize, "framesize: " + framesize)
        if (buff.size !== newsize) {
            buff.size = newsize
            syncBuff.size = newsize
            trigBuff.size = newsize
        }
    }

    function requestFtSize(reqsize) {
        setFtSize(reqsize, framesize)
    }

    function setDtype(newdtype) {
        if (newdtype === "double" && dtype === "float")
            dtype = "double"
        else if (newdtype === "float" && dtype === "double")
            dtype = "float"
    }
}
