import QtQuick
import Velmora

// Draws the one top notification over the whole window. Every click reaches
// what lies below: having no handlers is not enough over a modal panel, whose
// overlay swallows a press that lands on anything else of the overlay's, so
// the layer is disabled outright.
Item {
    id: root
    objectName: "notificationLayer"
    enabled: false

    readonly property bool shown: TopNotification.shown

    Item {
        id: holder
        objectName: "notificationHolder"
        anchors.centerIn: parent
        width: content.width
        height: content.height
        visible: TopNotification.shown
        transformOrigin: Item.Center

        Loader {
            id: content
            active: TopNotification.shown
            sourceComponent: TopNotification.content ? customContent : bubble
        }

        ParallelAnimation {
            id: appear
            NumberAnimation { target: holder; property: "opacity"; from: 0; to: 1; duration: Theme.notificationAppearMs; easing.type: Theme.linear }
            NumberAnimation { target: holder; property: "scale"; from: 0.92; to: 1; duration: Theme.notificationAppearMs; easing.type: Theme.easeOutCubic }
        }
        property int lastSerial: 0
        Connections {
            target: TopNotification
            function onChanged() {
                if (TopNotification.serial === holder.lastSerial || !TopNotification.shown)
                    return
                holder.lastSerial = TopNotification.serial
                appear.stop()
                holder.opacity = 0
                holder.scale = 0.92
                appear.start()
                announceLater.request()
            }
        }
        // Told once the new content is in place.
        LaterCall {
            id: announceLater
            onTriggered: TopNotification.announceFrom(content.item)
        }
    }

    Component {
        id: customContent
        Loader {
            id: customLoader
            sourceComponent: TopNotification.content
            Binding {
                target: customLoader.item
                property: "message"
                value: TopNotification.message
                when: customLoader.item !== null
            }
        }
    }

    Component {
        id: bubble
        NotificationBubble {
            message: TopNotification.message
            isError: TopNotification.isError
        }
    }
    // Bound from here, so the bubble names nothing of this file.
    Binding {
        target: content.item
        property: "maxWidth"
        value: root.width - 64
        when: content.item !== null && !TopNotification.content
    }
}
