import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The settings icon and the help button of the home screen.
Row {
    id: root

    property real iconSize: AppDimensions.shelfIconSize
    signal settingsRequested()
    signal helpRequested()

    spacing: 20

    AppIconButton {
        id: settings
        objectName: "homeSettingsButton"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "settings"
        iconSize: root.iconSize
        color: Theme.brownText
        accessibleName: HomeTexts.settings
        onClicked: root.settingsRequested()
        HoverHandler { id: settingsHover }
        ToolTip.visible: settingsHover.hovered
        ToolTip.text: HomeTexts.settings
        ToolTip.delay: 500
    }
    FeatureHelpButton {
        objectName: "homeHelpButton"
        anchors.verticalCenter: parent.verticalCenter
        iconSize: root.iconSize
        onActivated: root.helpRequested()
    }
}
