import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Stands in for a screen that is not built yet.
Page {
    id: root
    objectName: "placeholderPage"

    property var route: ({})
    readonly property string screenName: route.screen ?? ""

    background: Rectangle { color: Theme.pageBackground }
    header: RouteAppBar {}

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.screenName
            font: AppFonts.title(AppDimensions.headlineSize, 600)
            color: Theme.inkText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.route.location ?? ""
            font: AppFonts.body(AppDimensions.captionTextSize)
            color: Theme.captionText
        }
    }
}
