import QtQuick

// A large mood stamp as wide as its box, centred.
MoodStamp {
    id: root
    readonly property real fillSize: width > 0 ? width / 1.5 : 120
    size: fillSize
    boxHeight: fillSize
    alignX: 0.5
}
