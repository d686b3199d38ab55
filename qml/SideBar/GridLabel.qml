import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// A label in the left column of a side-bar grid, half the grid wide. A text
// too wide for it (a long word of a translation) first takes a slightly
// smaller font, then wraps, so it always shows whole.
Label {
    Layout.preferredWidth: parent ? parent.width / 2 : 0
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.Wrap
    fontSizeMode: Text.HorizontalFit
    minimumPointSize: 8
    minimumPixelSize: 10
}
