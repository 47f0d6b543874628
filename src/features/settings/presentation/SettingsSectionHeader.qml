import QtQuick
import Velmora

// The bold heading over a group of settings.
Text {
    font: AppFonts.body(AppDimensions.buttonTextSize, 700)
    color: Theme.brownText
    topPadding: 4
    bottomPadding: 8
}
