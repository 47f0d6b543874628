import QtQuick
import Velmora

// Scrolls a view so that a control is centred.
NumberAnimation {
    property: "contentY"
    duration: Theme.scrollIntoViewMs
    easing.type: Theme.easeOutCubic
}
