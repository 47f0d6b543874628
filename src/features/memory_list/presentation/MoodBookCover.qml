import QtQuick
import Velmora

// One mood's book: a cloth cover in the mood's colour with its crayon stamp,
// a window on the newest photo and the count. An empty book stays pale and
// cannot be opened.
BookHoverLift {
    id: root

    property string mood: ""
    property int memoryCount: 0
    property appPhotoSource coverSource
    property real tileWidth: 228
    property real countFontSize: 26
    property real moodTint: 0.3
    signal tapped()

    readonly property bool empty: root.memoryCount === 0
    readonly property moodCoverColors colors: BookshelfStyle.moodCover(root.mood, root.empty, root.moodTint)
    readonly property real inner: root.tileWidth - 31
    readonly property string moodLabel: MoodStamps.moodLabelFromKey(root.mood)

    liftEnabled: !root.empty
    width: root.tileWidth
    implicitHeight: content.height + 24

    SoftShadow {
        anchors.fill: parent
        radius: 10
        offsetY: root.lifted ? 12 : 4
        blur: root.lifted ? 18 : 10
        spread: root.lifted ? 1 : 0
        color: root.lifted ? Theme.bookShadowLifted : Theme.bookShadow
    }

    TapRipple {
        objectName: "moodBook_" + root.mood
        anchors.fill: parent
        borderRadius: 10
        enabled: !root.empty
        onTapped: root.tapped()
        Accessible.role: Accessible.Button
        Accessible.name: MemoryListTexts.moodBookName(root.moodLabel, root.memoryCount)
        Accessible.onPressAction: if (!root.empty) root.tapped()

        BookSkinSurface {
            anchors.fill: parent
            kind: "cover"
            colorTop: root.colors.cover
            radius: 10

            Rectangle {
                width: 7
                height: parent.height
                color: root.colors.binding
            }

            Column {
                id: content
                x: 7 + 12
                y: 12
                width: parent.width - 7 - 24
                spacing: 0

                CrayonMoodStamp {
                    anchors.horizontalCenter: parent.horizontalCenter
                    moodKey: root.mood
                    height: 0.58 * root.inner
                    width: 1.5 * height
                    markSize: 0.4 * height
                    labelFontSize: 0.14 * height
                    ink: root.colors.stamp
                    rotationRadians: -0.12
                    ringOpacity: 0.76
                }
                Item { width: 1; height: 6 }
                Rectangle {
                    objectName: "moodCoverWindow"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 0.6 * root.inner
                    height: width / 0.86
                    radius: 4
                    color: root.colors.window
                    clip: true

                    AppPhotoImage {
                        anchors.fill: parent
                        visible: !root.empty
                        source: root.coverSource
                        fillMode: Image.PreserveAspectCrop
                        filterQuality: "low"
                        displaySize: Qt.size(width, height)
                        decodeSize: {
                            const s = PhotoGeometry.coverDecodeLogicalSize(width, height,
                                root.coverSource.aspect > 0 ? root.coverSource.aspect : null)
                            return s ? Qt.size(s.width, s.height) : Qt.size(0, 0)
                        }
                        // The window's own colour stands in for a photo that cannot be shown.
                        missingPlaceholder: Component { Item {} }
                    }
                }
                Item { width: 1; height: 8 }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: MemoryListTexts.photoCount(root.memoryCount)
                    color: root.colors.count
                    font: AppFonts.body(root.countFontSize, 600)
                }
            }
        }
    }
}
