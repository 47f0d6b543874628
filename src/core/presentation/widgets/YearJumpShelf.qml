pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The desktop month shelf: years on the left, one section per year on the
// right; the sidebar follows the scroll and jumps to a chosen year. Sections
// are built only near the viewport, so a long history opens as fast as a
// short one.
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

    // The section of the i-th year, or null while it is not built.
    function sectionItem(i) { return list.itemAtIndex(i) }

    // After layout: the room below the last year, then the current year.
    function relayout() {
        updateBottomRoom()
        updateCurrent()
    }

    function updateCurrent() {
        if (root.years.length === 0)
            return
        // The line just under the top padding; a section starts at its top.
        const index = list.indexAt(0, list.contentY + root.topPadding + 1)
        if (index >= 0)
            root.currentYear = root.years[Math.min(index, root.years.length - 1)]
    }

    // Only once the last year is built is its height known; until then the
    // given bottom padding holds.
    function updateBottomRoom() {
        const last = root.years.length > 0 ? list.itemAtIndex(root.years.length - 1) : null
        const lastHeight = last === null ? 0 : Number(last.height)
        const room = last === null ? root.bottomPadding
                                   : ShelfGeometry.bottomRoom(root.bottomPadding, list.height, lastHeight, root.topPadding)
        if (ShelfGeometry.roomChanged(root.bottomRoom, room))
            root.bottomRoom = room
    }

    // Where contentY puts the year's section just under the top padding:
    // the view builds the section to learn where it lies, then returns.
    function scrollTopOf(index) {
        const from = list.contentY
        list.positionViewAtIndex(index, ListView.Beginning)
        const item = list.itemAtIndex(index)
        const to = (item === null ? list.contentY : item.y) - root.topPadding
        list.contentY = from
        // The last year may only now be built: its room is needed below it.
        root.updateBottomRoom()
        return Math.max(list.originY - list.topMargin,
                        Math.min(to, list.originY + list.contentHeight + root.bottomRoom - list.height))
    }

    function jumpTo(year) {
        const i = root.years.indexOf(year)
        if (i < 0)
            return
        jump.index = i
        jump.to = root.scrollTopOf(i)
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

    ListView {
        id: list
        objectName: "yearJumpScroll"
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.years
        onContentYChanged: updateLater.request()
        onHeightChanged: relayoutLater.request()

        topMargin: root.topPadding
        bottomMargin: root.bottomRoom

        delegate: Loader {
            required property int modelData
            required property int index
            objectName: "yearSection" + modelData
            x: root.sidePadding
            width: list.width - 2 * root.sidePadding
            sourceComponent: root.sectionDelegate
            onLoaded: item.year = modelData
            onHeightChanged: if (index === root.years.length - 1) relayoutLater.request()
        }

        LaterCall {
            id: updateLater
            onTriggered: root.updateCurrent()
        }
        LaterCall {
            id: relayoutLater
            onTriggered: root.relayout()
        }

        NumberAnimation {
            id: jump
            property int index: -1
            target: list
            property: "contentY"
            duration: Theme.yearJumpMs
            easing.type: Theme.easeInOut
            // Sections passed on the way are built with their real heights;
            // land exactly on the year even if the estimate was off.
            onFinished: {
                const to = root.scrollTopOf(jump.index)
                if (Math.abs(list.contentY - to) > 0.5)
                    list.contentY = to
            }
        }
    }
}
