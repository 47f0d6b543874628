pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The ten mood chips in table order, centred and wrapped. Tapping the chosen
// chip asks for no mood; tapping another asks for its mood.
Item {
    id: root
    objectName: "addMeaningMoodSelector"

    property string selectedMood: ""
    signal moodChosen(string key)

    readonly property real chipSpacing: 8
    readonly property real rowSpacing: 6

    implicitHeight: layoutHeight
    property real layoutHeight: 0

    function relayout() {
        const chips = []
        for (let i = 0; i < chipRepeater.count; ++i) {
            const chip = chipRepeater.itemAt(i)
            if (chip)
                chips.push(chip)
        }
        const rows = [[]]
        let used = 0
        for (const chip of chips) {
            const row = rows[rows.length - 1]
            const next = used + (row.length > 0 ? root.chipSpacing : 0) + chip.implicitWidth
            if (row.length > 0 && next > root.width) {
                rows.push([chip])
                used = chip.implicitWidth
            } else {
                row.push(chip)
                used = next
            }
        }
        let y = 0
        for (const row of rows) {
            let rowWidth = 0
            let rowHeight = 0
            for (let i = 0; i < row.length; ++i) {
                rowWidth += row[i].implicitWidth + (i > 0 ? root.chipSpacing : 0)
                rowHeight = Math.max(rowHeight, row[i].implicitHeight)
            }
            let x = (root.width - rowWidth) / 2
            for (const chip of row) {
                chip.x = x
                chip.y = y
                x += chip.implicitWidth + root.chipSpacing
            }
            y += rowHeight + root.rowSpacing
        }
        root.layoutHeight = Math.max(0, y - root.rowSpacing)
    }

    LaterCall {
        id: relayoutLater
        onTriggered: root.relayout()
    }
    onWidthChanged: relayoutLater.request()
    Component.onCompleted: root.relayout()

    Repeater {
        id: chipRepeater
        model: MoodStamps.options
        delegate: MoodStampChip {
            required property moodOption modelData
            objectName: "moodChip-" + modelData.key
            moodKey: modelData.key
            label: modelData.label
            ink: modelData.ink
            width: implicitWidth
            height: implicitHeight
            selected: modelData.key === root.selectedMood
            onTapped: root.moodChosen(selected ? "" : modelData.key)
            onImplicitWidthChanged: relayoutLater.request()
        }
        onItemAdded: relayoutLater.request()
    }
}
