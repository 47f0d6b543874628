pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// A hand-made book's title written top to bottom on a small paper tag.
Item {
    id: root
    objectName: "customBookTitleTag"

    property string title: ""
    property real fontSize: 12
    // The hovered book's colour, or undefined for plain paper.
    property var highlightColor: undefined

    readonly property font glyphFont: AppFonts.body(root.fontSize, 500)
    readonly property var glyphs: CustomBookTitleTagLayout.glyphs(root.title)
    // The cell fits the widest and tallest character, at least 1.25 × the font.
    readonly property real cell: {
        let c = 1.25 * root.glyphFont.pixelSize
        for (let i = 0; i < root.glyphs.length; ++i) {
            c = Math.max(c, metrics.advanceWidth(root.glyphs[i].text))
        }
        return Math.ceil(Math.max(c, metrics.height * 1.15))
    }
    readonly property int cellCount: Math.max(8, root.glyphs.length)
    readonly property color paperColor: root.highlightColor === undefined || root.highlightColor === null
        ? Theme.bookPaper : ShelfGeometry.mix(Theme.bookPaper, root.highlightColor, Theme.tagHighlightMix)

    implicitWidth: root.cell + 16
    implicitHeight: 4 + 8 + root.cell * root.cellCount + 12

    FontMetrics {
        id: metrics
        font: root.glyphFont
    }

    BookSkinSurface {
        id: paper
        anchors.fill: parent
        kind: "cover"
        radius: 2
        colorTop: root.paperColor
        Behavior on colorTop {
            enabled: !Theme.reducedMotion
            ColorAnimation { duration: Theme.tagColorMs; easing.type: Theme.easeOutCubic }
        }
    }
    SoftShadow {
        anchors.fill: parent
        z: -1
        radius: 2
        blur: 4
        offsetY: 1
        color: Qt.rgba(0, 0, 0, 0.18)
    }
    // The page colour along the top, like a tag cut from a book's edge.
    Rectangle {
        width: parent.width
        height: 4
        color: Theme.pageBackground
    }

    Column {
        objectName: "titleTagColumn"
        x: 8
        y: 4 + 8
        Repeater {
            model: root.glyphs
            delegate: Item {
                id: cellItem
                required property titleTagGlyph modelData
                required property int index
                objectName: "titleTagGlyph" + index
                readonly property int kind: modelData.kind
                width: root.cell
                height: root.cell
                Text {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: cellItem.kind === CustomBookTitleTagLayout.Shifted ? 0.32 * root.cell : 0
                    anchors.verticalCenterOffset: cellItem.kind === CustomBookTitleTagLayout.Shifted ? -0.32 * root.cell : 0
                    rotation: cellItem.kind === CustomBookTitleTagLayout.Turned ? 90 : 0
                    text: cellItem.modelData.text
                    font: root.glyphFont
                    lineHeight: 1.15
                    color: Theme.darkText
                }
            }
        }
    }
}
