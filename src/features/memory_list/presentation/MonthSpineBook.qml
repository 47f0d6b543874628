import QtQuick
import Velmora

// One month on a year's shelf: its book, or a faded empty spine.
Item {
    id: root

    property monthSpineSlot slot
    property shelfMetrics metrics: BookshelfStyle.desktopMetrics
    signal open(string location)

    readonly property string label: MemoryListTexts.monthLabel(root.slot.month)

    width: root.slot.filled ? book.width : root.metrics.emptySpineWidth
    height: root.slot.filled ? book.height : root.metrics.emptySpineHeight

    SpineBookTile {
        id: book
        objectName: "monthSpine" + root.slot.month
        visible: root.slot.filled
        label: root.label
        memoryCount: root.slot.memoryCount
        averageLength: root.slot.averageLength
        moodCount: root.slot.moodCount
        hasCover: root.slot.filled
        coverSource: root.slot.coverSource
        colorTop: Theme.monthSpineTop(root.slot.month)
        colorBottom: Theme.monthSpineBottom(root.slot.month)
        metrics: root.metrics
        spokenLabel: MemoryListTexts.openMemoriesOf(root.label)
        onTapped: root.open(root.slot.location)
    }

    Rectangle {
        objectName: "emptySpine" + root.slot.month
        visible: !root.slot.filled
        anchors.fill: parent
        radius: 4
        border.width: 1
        border.color: Theme.wash(0.36)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.monthSpineTop(root.slot.month), 0.24) }
            GradientStop { position: 1; color: Qt.alpha(Theme.monthSpineBottom(root.slot.month), 0.20) }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: parent.width - 4
            horizontalAlignment: Text.AlignHCenter
            text: root.label
            color: Theme.mutedText
            font: AppFonts.body(root.metrics.spineLabelSize, 700)
            // "10月" is wider than an empty spine: it shrinks rather than cuts.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
        }
    }
}
