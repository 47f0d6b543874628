import QtQuick
import Velmora

// The latest memory large on the wide home screen: the photo at its own
// aspect ratio, a dark gradient at the bottom, the mood stamp and the date.
Item {
    id: root
    objectName: "homePreviewPanel"

    required property homePreview preview
    signal openRequested()

    readonly property real ratio: preview.aspectRatio
    // The panel: the largest box of the photo's ratio inside this item.
    readonly property real panelWidth: width / Math.max(1, height) > ratio ? height * ratio : width
    readonly property real panelHeight: panelWidth / ratio
    readonly property var decodeSize: PhotoGeometry.containDecodeLogicalSize(panelWidth, panelHeight, ratio)

    Accessible.role: Accessible.Button
    Accessible.name: root.preview.accessibleName
    Accessible.onPressAction: root.openRequested()
    activeFocusOnTab: true

    FocusRing {
        controlRadius: AppDimensions.cornerRadius
        onActivated: root.openRequested()
    }

    HelpHighlightable {
        target: "homePreviewPanel"
        anchors.centerIn: parent
        width: root.panelWidth
        height: root.panelHeight

        PhotoDisplayFrame {
            frameWidth: root.panelWidth
            frameHeight: root.panelHeight
            aspectRatio: root.ratio
            minAspectRatio: 0
            maxAspectRatio: undefined
            cornerRadius: AppDimensions.cornerRadius
            fadeLeft: 0; fadeRight: 0; fadeTop: 0; fadeBottom: 0

            AppPhotoImage {
                id: photo
                anchors.fill: parent
                source: root.preview.source
                fillMode: Image.PreserveAspectFit
                filterQuality: "medium"
                displaySize: root.decodeSize ? Qt.size(root.decodeSize.width, root.decodeSize.height) : Qt.size(0, 0)
                decodeSize: displaySize
            }
            // Shade and date belong on a photo; the missing-photo box explains itself.
            Rectangle {
                objectName: "homePreviewShade"
                visible: !photo.missing
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: parent.height * 0.3
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: Theme.helpBarrier }
                }
            }
            Column {
                objectName: "homePreviewOverlay"
                visible: !photo.missing
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                spacing: 2
                HomeMoodStamp {
                    moodKey: root.preview.moodKey
                    size: 100
                }
                HomePreviewDate {
                    width: parent.width
                    text: root.preview.dateText
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.openRequested()
            }
        }
    }
}
