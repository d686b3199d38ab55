import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// A label in the left column of a side-bar grid, half the grid wide. A text
// too wide for it wraps between words; a word too long for the line (in a
// translation) takes a smaller font, never below 9 px, rather than being
// broken or cut.
Label {
    Layout.preferredWidth: parent ? parent.width / 2 : 0
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
    fontSizeMode: Text.HorizontalFit
    minimumPointSize: 7
    minimumPixelSize: 9
}
