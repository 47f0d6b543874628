pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The app's modal panel on the desktop: a rounded dialog over a barrier.
// Closing it by the barrier, Escape or the close button gives an empty result.
Popup {
    id: root
    objectName: "platformModal"

    // What the panel shows: a component, or a QML file made with contentProperties.
    property Component builder
    property url builderUrl
    property var contentProperties: ({})
    property color backgroundColor: Theme.paperWhite
    property color barrierColor: "transparent"
    property string barrierLabel: ""
    property bool showDesktopCloseButton: false
    // {minWidth, maxWidth, minHeight, maxHeight}
    property var desktopConstraints: ({ minWidth: 0, maxWidth: 480, minHeight: 0, maxHeight: Infinity })
    property var result: undefined
    readonly property Item contentRoot: built.item as Item
    signal finished(var value)

    readonly property PopupFocusReturn focusReturn: PopupFocusReturn { popup: root }

    function closeWith(value) {
        root.result = value
        root.close()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    readonly property real maxW: Math.min(desktopConstraints.maxWidth ?? 480, parent ? parent.width : 480)
    readonly property real maxH: Math.min(desktopConstraints.maxHeight ?? Infinity, parent ? parent.height : 800)
    width: Math.max(desktopConstraints.minWidth ?? 0, Math.min(maxW, built.item ? (built.item.implicitWidth > 0 ? built.item.implicitWidth : maxW) : maxW))
    height: Math.max(desktopConstraints.minHeight ?? 0,
                     Math.min(maxH, (built.item ? built.item.implicitHeight : 0) + (showDesktopCloseButton ? closeRow.height : 0)))

    Overlay.modal: Rectangle {
        objectName: "modalBarrier"
        color: root.barrierColor
        Accessible.role: Accessible.Button
        Accessible.name: root.barrierLabel
    }

    background: Rectangle {
        radius: Theme.modalRadius
        color: root.backgroundColor
        antialiasing: true
    }

    contentItem: root.panel
    // Made with the popup rather than deferred as contentItem: the ids inside are needed at once.
    readonly property Item panel: Item {
        clip: true

        Item {
            id: closeRow
            visible: root.showDesktopCloseButton
            width: parent.width
            height: visible ? 44 : 0
            AppIconButton {
                objectName: "modalCloseButton"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                iconName: "close"
                iconSize: 22
                accessibleName: CommonTexts.close
                onClicked: root.closeWith(undefined)
            }
        }
        Loader {
            id: built
            anchors.top: closeRow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            sourceComponent: root.builder
            Component.onCompleted: {
                if (String(root.builderUrl) !== "")
                    setSource(root.builderUrl, root.contentProperties)
            }
            onLoaded: {
                if (item && ("modal" in item))
                    item.modal = root
            }
        }
    }

    onClosed: root.finished(root.result)
}
