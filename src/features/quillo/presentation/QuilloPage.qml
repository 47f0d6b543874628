import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The writing-session route: its query picks the session, its extra value is
// the folder chosen in the mode selection.
Page {
    id: root
    objectName: "quilloPage"

    property var route: ({})

    background: Rectangle { color: Theme.pageBackground }

    QuilloDesktop {
        anchors.fill: parent
        routeQuery: root.route.query ?? ({})
        initialFolder: typeof root.route.extra === "string" ? root.route.extra : ""
    }
}
