import QtQuick
import Velmora

// A book standing on the shelf: a spine as thick as its memories and as tall
// as what was written in them, with its label, its count and a window on the
// cover photo. Lifts under the pointer.
BookHoverLift {
    id: root

    property string label: ""
    property bool showLabel: true
    property int memoryCount: 0
    property int averageLength: 0
    property int moodCount: 0
    property bool hasCover: false
    property appPhotoSource coverSource
    property color colorTop: Theme.monthSpineTop(1)
    property color colorBottom: Theme.monthSpineBottom(1)
    property shelfMetrics metrics: BookshelfStyle.desktopMetrics
    property string spokenLabel: ""
    signal tapped()

    readonly property size spineSize: root.metrics.spineSize(root.memoryCount, root.averageLength, root.moodCount)
    readonly property size windowSize: root.metrics.windowSize(root.spineSize)

    width: spineSize.width
    height: spineSize.height

    SoftShadow {
        anchors.fill: parent
        radius: 4
        offsetX: 2
        offsetY: root.lifted ? 10 : 3
        blur: root.lifted ? 14 : 5
        spread: root.lifted ? 1 : 0
        color: root.lifted ? Theme.bookShadowLifted : Theme.bookShadow
    }

    TapRipple {
        anchors.fill: parent
        borderRadius: 4
        onTapped: root.tapped()
        Accessible.role: Accessible.Button
        Accessible.name: root.spokenLabel
        Accessible.onPressAction: root.tapped()

        BookSkinSurface {
            anchors.fill: parent
            kind: "spine"
            colorTop: root.colorTop
            colorBottom: root.colorBottom
            radius: 4

            Column {
                x: 4
                y: 8
                width: parent.width - 8
                spacing: 2

                Text {
                    visible: root.showLabel
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.label
                    color: Theme.onPrimary
                    font: AppFonts.body(root.metrics.spineLabelSize, 700)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: CommonTexts.photoCount(root.memoryCount)
                    color: Theme.wash(0.8)
                    font: AppFonts.body(root.metrics.spineCountSize, 600)
                    elide: Text.ElideRight
                }
                Item {
                    visible: root.hasCover
                    width: parent.width
                    height: 6
                }
                Item {
                    objectName: "spineWindow"
                    visible: root.hasCover
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: root.windowSize.width
                    height: root.windowSize.height

                    PhotoDisplayFrame {
                        anchors.centerIn: parent
                        readonly property real side: Math.min(parent.width, parent.height)
                        frameWidth: side
                        frameHeight: side
                        aspectRatio: 1
                        cornerRadius: 3

                        AppPhotoImage {
                            anchors.fill: parent
                            source: root.coverSource
                            fillMode: Image.PreserveAspectCrop
                            filterQuality: "low"
                            displaySize: Qt.size(width, height)
                            decodeSize: {
                                const s = PhotoGeometry.coverDecodeLogicalSize(width, height,
                                    root.coverSource.aspect > 0 ? root.coverSource.aspect : null)
                                return s ? Qt.size(s.width, s.height) : Qt.size(0, 0)
                            }
                            // A photo that cannot be shown leaves the spine's own colours.
                            // AppPhotoImage's Loader makes this component, so qmllint 6.4
                            // cannot see that it reads this file's ids.
                            // qmllint disable unqualified
                            missingPlaceholder: Component {
                                Rectangle {
                                    gradient: Gradient {
                                        GradientStop { position: 0; color: root.colorBottom }
                                        GradientStop { position: 1; color: root.colorTop }
                                    }
                                }
                            }
                            // qmllint enable unqualified
                        }
                    }
                }
            }
        }
    }
}
