import QtQuick
import Velmora

// Scrolls a meaning's card or entry to a fifth from the top of its scroll area.
NumberAnimation {
    id: root
    property Flickable flickable
    target: flickable
    property: "contentY"
    duration: Theme.detailRevealMs
    easing.type: Theme.easeOutCubic

    function findNamed(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.findNamed(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // False when the page has no such meaning.
    function reveal(meaningId) {
        const item = root.findNamed(flickable.contentItem, "detailMeaning_" + meaningId)
        if (!item)
            return false
        // The unturned place: a card's tilt must not move the target.
        const top = item.parent.mapToItem(flickable.contentItem, item.x, item.y).y
        const maxY = Math.max(0, flickable.contentHeight - flickable.height)
        root.stop()
        root.from = flickable.contentY
        root.to = Math.max(0, Math.min(maxY, top - 0.2 * flickable.height))
        root.start()
        return true
    }
}
