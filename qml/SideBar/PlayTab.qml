import QtQuick 2.12

// The play control: a plain action button whose glyph follows the source.
Tab {
    id: playTab

    options: false
    defaultButtonColor: "#6666aa"

    states: [
        State {
            name: "disconnected"
            when: !src.connected

            PropertyChanges { target: playTab; enabled: false; unicode: "\uf071" }
        },
        State {
            name: "usb2"
            when: src.isusb2 === true

            PropertyChanges { target: playTab; enabled: false; unicode: "\uf071" }
        },
        State {
            name: "running"
            when: src.running === true

            PropertyChanges { target: playTab; enabled: true; unicode: "\uf04c" }
        },
        State {
            name: "stopped"
            when: src.connected === true && src.isusb2 !== true && src.running !== true

            PropertyChanges { target: playTab; enabled: true; unicode: "\uf04b" }
        }
    ]
}
