import QtQuick 2.12
import QtQuick.Layouts 1.12

// A label in the left column of a side-bar grid, half the grid wide, its text
// fitted to that width.
FitLabel {
    Layout.preferredWidth: parent ? parent.width / 2 : 0
    // Against the width the grid gives it, not its own, which follows its font.
    fitWidth: Layout.preferredWidth - leftPadding - rightPadding
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
