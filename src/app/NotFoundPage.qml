import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Shown for locations that lead nowhere, such as a malformed book link.
Page {
    id: root
    objectName: "notFoundPage"

    property var route: ({})

    background: Rectangle { color: Theme.pageBackground }
    header: RouteAppBar {}

    Text {
        anchors.centerIn: parent
        text: AppTexts.notFound
        font: AppFonts.body(16)
        color: Theme.inkText
    }
}
