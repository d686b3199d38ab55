import QtQuick 2.12

// The column of tab buttons on the right edge of the main view; the selected
// tab's panel slides in beside it.
Item {
    id: sidebar

    property int tab_selected: -1
    property alias cursorTab: cursorTab

    signal tabClicked()

    width: 50
    state: "Closed"

    // A child's index is its tab number.
    onTabClicked: {
        var i
        if (tab_selected !== -1) {
            for (i = 0; i < children.length; ++i) {
                var tab = children[i]
                if (i !== tab_selected) {
                    tab.button_state = "Not_Selected"
                    tab.z = 0
                } else if (tab.options) {
                    tab.button_state = "Selected"
                    tab.z = 1
                    state = "Opened"
                } else {
                    state = "Closed"
                }
            }
        } else {
            // Every tab, the last one too: a closed bar leaves no button selected.
            for (i = 0; i < children.length; ++i)
                children[i].button_state = "Not_Selected"
            state = "Closed"
        }
    }

    PlayTab {
        id: playTab

        tabNumber: 0
        radius: width / 2
    }

    DataTab {
        id: dataTab

        tabNumber: playTab.tabNumber + 1
    }

    OscTab {
        id: oscTab

        tabNumber: dataTab.tabNumber + 1
    }

    SpectrumTab {
        id: spectrumTab

        tabNumber: oscTab.tabNumber + 1
    }

    CursorTab {
        id: cursorTab

        tabNumber: spectrumTab.tabNumber + 1
    }

    InfoTab {
        id: infoTab

        tabNumber: cursorTab.tabNumber + 1
    }

    SettingsTab {
        id: settingsTab

        tabNumber: infoTab.tabNumber + 1
        visible: VARARGS["devel"] !== undefined
    }

    states: [
        State {
            name: "Closed"

            PropertyChanges { target: sidebar; x: window.width - 50 }
        },
        State {
            name: "Opened"

            PropertyChanges { target: sidebar; x: window.width - 350 }
        }
    ]

    transitions: Transition {
        NumberAnimation {
            property: "x"
            duration: 250
            easing.type: Easing.InOutQuad
        }
    }
}
