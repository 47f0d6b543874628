import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Explains a photo that cannot be shown; what fits depends on the room.
Rectangle {
    id: root
    objectName: "missingPhotoView"

    // "folderMoved", "notFound", "notLoaded" or "unreadable"
    property string cause: "folderMoved"
    property bool restricted: false
    property bool reloadable: false
    property bool showSettingsAction: restricted
    // Offers the folder relink for a file that is no longer where it was.
    property bool relinkable: false
    signal reload()
    signal openSettings()
    signal relink()

    readonly property missingPhotoLayout layout: PhotoGeometry.missingLayout(width, height, AppFonts.textScale)
    readonly property bool roomy: layout.roomy
    readonly property bool titled: layout.titled

    color: Theme.missingPanel
    clip: true

    Flickable {
        anchors.fill: parent
        anchors.margins: 12
        contentHeight: Math.max(height, column.implicitHeight)
        interactive: column.implicitHeight > height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            y: Math.max(0, (parent.height - implicitHeight) / 2)
            spacing: 0

            Image {
                objectName: "missingIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.roomy ? 36 : 28
                height: width
                sourceSize: Theme.pixelSize(width * 2, height * 2)
                source: Theme.icon("image", Theme.mutedText)
            }
            Item { width: 1; height: 8; visible: root.titled }
            Text {
                objectName: "missingTitle"
                visible: root.titled
                width: parent.width
                text: LineTails.keep(PhotoGeometry.missingTitle(root.cause, root.restricted))
                font: AppFonts.body(13, 600)
                color: Theme.brownText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Item { width: 1; height: 4; visible: root.roomy }
            Text {
                objectName: "missingDetail"
                visible: root.roomy
                width: parent.width
                text: LineTails.keep(PhotoGeometry.missingDetail(root.cause, root.restricted))
                font: AppFonts.body(11)
                color: Theme.mutedText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Item { width: 1; height: 8; visible: root.roomy }
            Text {
                visible: root.roomy
                width: parent.width
                text: LineTails.keep(CommonTexts.wordsRemain)
                font: AppFonts.body(12)
                color: Theme.brownText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Item { width: 1; height: 8; visible: reloadButton.visible }
            AppButton {
                id: reloadButton
                objectName: "missingReload"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.roomy && root.reloadable && !root.restricted
                variant: "outlined"
                iconName: "refresh"
                text: CommonTexts.reload
                textSize: 12
                onClicked: root.reload()
            }
            Item { width: 1; height: 8; visible: relinkButton.visible }
            AppButton {
                id: relinkButton
                objectName: "missingRelink"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.roomy && root.relinkable && PhotoGeometry.missingOffersRelink(root.cause, root.restricted)
                variant: "outlined"
                iconName: "photo_library"
                text: PhotoGeometry.missingRelinkAction()
                textSize: 12
                onClicked: root.relink()
            }
            Item { width: 1; height: 8; visible: settingsButton.visible }
            AppButton {
                id: settingsButton
                objectName: "missingSettings"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.roomy && root.showSettingsAction
                variant: "outlined"
                iconName: "settings"
                text: CommonTexts.openSettings
                textSize: 12
                onClicked: root.openSettings()
            }
        }
    }
}
