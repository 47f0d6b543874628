pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// Dots for the pages, at most seven around the current one; past seven pages
// also "n/count". Nothing for a book of one page.
Row {
    id: root
    objectName: "detailPageIndicator"
    property int index: 0
    property int count: 1
    property color ink: Theme.detailInk
    property color fadedInk: Theme.detailFadedInk
    readonly property int windowStart: DetailLayoutRules.pageIndicatorWindowStart(index, count)
    readonly property int dotCount: Math.min(count, DetailLayoutRules.indicatorDots)

    visible: count > 1
    spacing: 8
    Accessible.role: Accessible.Indicator
    Accessible.name: (index + 1) + " / " + count

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Repeater {
            model: root.visible ? root.dotCount : 0
            Rectangle {
                required property int index
                readonly property int page: root.windowStart + index
                readonly property bool current: page === root.index
                objectName: "detailDot_" + page
                width: current ? 20 : 6
                height: 6
                radius: 3
                color: current ? root.ink : root.fadedInk
                Behavior on width { NumberAnimation { duration: Theme.detailIndicatorMs } }
            }
        }
    }
    Text {
        objectName: "detailPageCount"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.count > DetailLayoutRules.indicatorDots
        text: (root.index + 1) + "/" + root.count
        color: root.ink
        font: AppFonts.body(11, 600)
    }
}
