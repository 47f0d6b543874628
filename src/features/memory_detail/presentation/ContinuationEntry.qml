import QtQuick
import Velmora

// The letter's "continue writing" line: one empty line, then the words.
Item {
    id: root
    objectName: "detailContinue"
    signal activated()
    property real spacing: DetailLayoutRules.letterLineSpacing(AppDimensions.letterTextSize, AppFonts.textScale)
    readonly property bool hovered: hover.hovered

    implicitHeight: 2 * spacing
    implicitWidth: label.implicitWidth * 1.08
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: root.activated()

    Text {
        id: label
        y: root.spacing
        height: root.spacing
        lineHeightMode: Text.FixedHeight
        lineHeight: root.spacing
        text: DetailTexts.continueWriting
        color: root.hovered ? Theme.darkText : Theme.mutedText
        opacity: root.hovered ? 1 : 0.7
        font: AppFonts.letter(AppDimensions.letterTextSize, root.hovered ? 700 : 400, true)
        transformOrigin: Item.Left
        scale: root.hovered ? 1.08 : 1
        Behavior on scale { NumberAnimation { duration: Theme.detailHoverMs } }
        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler { onTapped: root.activated() }
    }

    // Help points here when set (on the page shown only).
    property string helpTarget: ""
    HelpHighlightable {
        anchors.fill: parent
        target: root.helpTarget
    }
}
