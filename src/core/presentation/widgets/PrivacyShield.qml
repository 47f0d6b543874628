import QtQuick
import Velmora

// Hides the content while the app is not in front, when covering is on.
// The app root keeps covering off, so content is never hidden there.
Item {
    id: root

    property bool covering: false
    default property alias content: holder.data

    PrivacyShieldState {
        id: state
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    Rectangle {
        anchors.fill: parent
        visible: root.covering && state.obscured
        color: Theme.pageBackground
    }
}
