.pragma library

// Waits until the layouts and positioners around item have placed it again
// after a change. They do so at the start of the next frame on the GUI
// thread; a wait for a frame to be drawn can end on the frame that was
// already being drawn when the change came, which still shows the old places.
function placed(test, item) {
    test.tryVerify(function () {
        for (var p = item; p; p = p.parent) {
            if (test.isPolishScheduled(p))
                return false
        }
        return true
    }, 60000, "the layout around " + item + " was never placed")
}
