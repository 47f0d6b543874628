import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import Velmora

// Draws a stored or new photo at a sensible decode size with its stored
// rotation, or explains why it cannot.
Item {
    id: root
    objectName: "appPhotoImage"

    property appPhotoSource source
    property int fillMode: Image.PreserveAspectFit
    // "low", "medium" or "high"
    property string filterQuality: "medium"
    // Logical sizes; none given (-1 × -1) decodes the whole picture. A given
    // size without area waits for the layout before anything is decoded.
    property size displaySize: Qt.size(-1, -1)
    property size decodeSize: Qt.size(-1, -1)
    property Component missingPlaceholder: null
    property bool reloadable: false
    property bool relinkable: false
    property bool restricted: false
    readonly property alias model: model
    readonly property bool missing: model.state === "missing"
    signal missingReported(bool missing)
    // The missing view's "写真の置き場所を直す".
    signal relinkRequested()

    AppPhotoImageModel {
        id: model
        source: root.source
        displaySize: root.displaySize
        decodeSize: root.decodeSize
        devicePixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
        onMissingChanged: missing => {
            if (root.visible)
                root.missingReported(missing)
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: model.state === "resolving" && image.status !== Image.Ready && preview.status !== Image.Ready
        color: Theme.missingPanel
        BusyIndicator {
            anchors.centerIn: parent
            width: Math.min(32, parent.width / 2)
            height: width
            running: parent.visible
        }
    }

    // Stands in, small and soft, until the image itself is decoded.
    Image {
        id: preview
        objectName: "photoPreview"
        anchors.centerIn: parent
        width: image.width
        height: image.height
        rotation: image.rotation
        visible: image.status !== Image.Ready && status === Image.Ready
        source: model.previewUrl
        sourceSize: model.sourceSize
        fillMode: root.fillMode
        asynchronous: true
        cache: false
        smooth: true
    }

    Image {
        id: image
        objectName: "photoImage"
        // Turned by quarter turns: a quarter turn swaps the box it fills.
        readonly property bool swapped: model.quarterTurns % 2 === 1
        anchors.centerIn: parent
        width: swapped ? parent.height : parent.width
        height: swapped ? parent.width : parent.height
        rotation: model.quarterTurns * 90
        visible: model.state !== "missing"
        source: model.imageUrl
        sourceSize: model.sourceSize
        fillMode: root.fillMode
        asynchronous: true
        smooth: root.filterQuality !== "none"
        mipmap: root.filterQuality === "high" || root.filterQuality === "medium"
        onStatusChanged: {
            if (status === Image.Ready)
                model.imageLoaded()
            else if (status === Image.Error)
                model.imageFailed()
        }
    }

    // A given placeholder, or the missing view with its values as bindings
    // made here (so it names nothing of this file).
    Loader {
        anchors.fill: parent
        active: root.missing && root.missingPlaceholder !== null
        sourceComponent: root.missingPlaceholder
    }
    Loader {
        id: missingView
        anchors.fill: parent
        readonly property bool wanted: root.missing && root.missingPlaceholder === null
        function load() {
            const url = missingView.wanted ? Qt.resolvedUrl("MissingPhotoView.qml") : ""
            if (String(missingView.source) === String(url))
                return
            missingView.setSource(url, {
                cause: Qt.binding(() => model.missingCause),
                restricted: Qt.binding(() => root.restricted),
                reloadable: Qt.binding(() => root.reloadable),
                relinkable: Qt.binding(() => root.relinkable)
            })
        }
        onWantedChanged: missingView.load()
        Component.onCompleted: missingView.load()
        Connections {
            target: missingView.item
            function onReload() { model.reload() }
            function onRelink() { root.relinkRequested() }
        }
    }
}
