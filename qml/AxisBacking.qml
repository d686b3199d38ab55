import QtQuick 2.12

// Behind an axis text (its parent), a plate in the plot's background colour,
// so that no trace runs through the text.
Rectangle {
    z: -1
    x: -2
    width: parent ? parent.contentWidth + 4 : 0
    height: parent ? parent.contentHeight : 0
    radius: 2
}
