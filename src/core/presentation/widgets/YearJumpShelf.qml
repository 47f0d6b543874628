pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The desktop month shelf: years on the left, one section per year on the
// right; the sidebar follows the scroll and jumps to a chosen year.
Item {
    id: root
    objectName: "yearJumpShelf"

    property var years: []
    // Builds one year's section; it receives `year`.
    property Component sectionDelegate
    property string storageKey: ""
    property real topPadding: 0
    property real bottomPadding: 0
    property real sidePadding: 0
    property int currentYear: years.length > 0 ? years[0] : 0
    property real bottomRoom: bottomPadding

    function sectionItem(i) { return sections.itemAt(i) }

    // After layout: the room below the last year, then the current year.
    function relayout() {
        updateBottomRoom()
        updateCurrent()
    }

    function updateCurrent() {
        if (root.years.length === 0)
            return
        const tops = []
        for (let i = 0; i < sections.count; ++i) {
            const it = sections.itemAt(i)
            tops.push(it === null ? 0 : Number(it.y))
        }
        const index = ShelfGeometry.currentSectionIndex(tops, flick.contentY, root.topPadding)
        root.currentYear = root.years[Math.min(index, root.years.length - 1)]
    }

    function updateBottomRoom() {
        const last = sections.count > 0 ? sections.itemAt(sections.count - 1) : null
        const lastHeight = last === null ? 0 : Number(last.height)
        const room = ShelfGeometry.bottomRoom(root.bottomPadding, flick.height, lastHeight, root.topPadding)
        if (ShelfGeometry.roomChanged(root.bottomRoom, room))
            root.bottomRoom = room
    }

    function jumpTo(year) {
        const i = root.years.indexOf(year)
        const it = sections.itemAt(i)
        if (!it)
            return
        jump.to = Math.max(0, Math.min(it.y - root.topPadding, flick.contentHeight - flick.height))
        jump.restart()
    }

    onYearsChanged: {
        if (root.years.indexOf(root.currentYear) < 0)
            root.currentYear = root.years.length > 0 ? root.years[0] : 0
    }

    YearSidebar {
        id: sidebar
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        years: root.years
        currentYear: root.currentYear
        onSelected: year => root.jumpTo(year)
    }

    Flickable {
        id: flick
        objectName: "yearJumpScroll"
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: root.topPadding + column.height + root.bottomRoom
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: Qt.callLater(root.updateCurrent)
        onHeightChanged: Qt.callLater(root.relayout)

        Column {
            id: column
            x: root.sidePadding
            y: root.topPadding
            width: flick.width - 2 * root.sidePadding
            onHeightChanged: Qt.callLater(root.relayout)
            Repeater {
                id: sections
                model: root.years
                Loader {
                    required property int modelData
                    objectName: "yearSection" + modelData
                    width: column.width
                    sourceComponent: root.sectionDelegate
                    onLoaded: item.year = modelData
                }
            }
        }
        NumberAnimation {
            id: jump
            target: flick
            property: "contentY"
            duration: Theme.yearJumpMs
            easing.type: Theme.easeInOut
        }
    }
}
