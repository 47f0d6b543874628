import QtQuick
import Velmora

// A sticky card of the narrow album: its width grows with the words, even
// places lean left, odd places right.
StickyCard {
    id: root
    property real availableWidth: 300
    fixedWidth: DetailLayoutRules.flatStickyCardWidth(meaning.text, availableWidth)
    tiltDegrees: meaning.position % 2 === 0 ? -3.8 : 3.2
    allowedShift: 20
    x: meaning.position % 2 === 0 ? 0 : availableWidth - width
}
