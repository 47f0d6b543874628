import QtQuick
import Velmora

// The latest memory as a small card under the menu of the narrow home screen.
Item {
    id: root
    objectName: "homeRecentMemoryPreview"

    required property homePreview preview
    property real cardWidth: 250
    signal openRequested()

    readonly property real ratio: Math.max(0.45, Math.min(1.9, preview.aspectRatio))
    readonly property real cardHeight: Math.max(112, Math.min(240, cardWidth / ratio))
    // The overlay goes while the photo says it is missing.
    property bool photoMissing: false

    implicitWidth: column.width
    implicitHeight: column.height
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
        width: column.width
        height: column.height

        Column {
            id: column
            Item { width: 1; height: 20 }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: HomeTexts.recentMemory
                font: AppFonts.title(AppDimensions.captionTextSize, 600)
                color: Theme.mutedText
            }
            Item { width: 1; height: 6 }
            Item {
                width: root.cardWidth + 32
                height: root.cardHeight + 16

                PhotoDisplayFrame {
                    objectName: "homeRecentMemoryFrame"
                    anchors.centerIn: parent
                    frameWidth: root.cardWidth
                    frameHeight: root.cardHeight
                    aspectRatio: root.cardWidth / root.cardHeight
                    cornerRadius: AppDimensions.cornerRadius

                    AppPhotoImage {
                        anchors.fill: parent
                        source: root.preview.source
                        fillMode: Image.PreserveAspectCrop
                        filterQuality: "medium"
                        displaySize: Qt.size(root.cardWidth, root.cardHeight)
                        decodeSize: {
                            const s = PhotoGeometry.coverDecodeLogicalSize(root.cardWidth, root.cardHeight,
                                                                           root.preview.aspectRatio)
                            return s ? Qt.size(s.width, s.height) : Qt.size(0, 0)
                        }
                        onMissingReported: missing => root.photoMissing = missing
                    }
                    Column {
                        objectName: "homeRecentMemoryOverlay"
                        visible: !root.photoMissing
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        anchors.bottomMargin: 10
                        HomeMoodStamp {
                            moodKey: root.preview.moodKey
                            size: 60
                        }
                        HomePreviewDate {
                            width: parent.width
                            text: root.preview.dateText
                        }
                    }
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.openRequested()
        }
    }
}
