import QtQuick
import QtQuick.Shapes
import Velmora

// The card at the end of the narrow album's notes that opens the append sheet.
Item {
    id: root
    objectName: "detailPaste"
    signal activated()
    implicitWidth: inner.width + 36
    implicitHeight: inner.height + 24
    rotation: -1
    antialiasing: true
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: root.activated()

    SoftShadow {
        anchors.fill: parent
        radius: 8
        blur: 10
        offsetY: 3
        color: Theme.detailShadow
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.detailPasteCard
    }
    Item {
        id: inner
        x: 18
        y: 12
        width: label.implicitWidth + 24
        height: label.implicitHeight + 14
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeColor: Theme.mutedText
                strokeWidth: 1.2
                fillColor: "transparent"
                strokeStyle: ShapePath.DashLine
                dashPattern: [4, 3]
                startX: 0.5; startY: 0.5
                PathLine { x: inner.width - 0.5; y: 0.5 }
                PathLine { x: inner.width - 0.5; y: inner.height - 0.5 }
                PathLine { x: 0.5; y: inner.height - 0.5 }
                PathLine { x: 0.5; y: 0.5 }
            }
        }
        Text {
            id: label
            anchors.centerIn: parent
            text: DetailTexts.pasteMemory
            color: Theme.brownText
            font: AppFonts.body(14, 600)
        }
    }
    TapHandler { onTapped: root.activated() }
}
