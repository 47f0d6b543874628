import QtQuick
import Velmora

// One feature of the help sheet. Clickable only when its control was on
// screen when the sheet was built.
AppCard {
    id: root

    required property helpSheetSection section
    signal chosen(string target)

    // Decided once, when the sheet is built.
    property bool clickable: false
    Component.onCompleted: clickable = section.target !== "" && HelpHighlightRegistry.contains(section.target)

    hoverable: clickable
    padding: 14
    implicitHeight: texts.implicitHeight + 28
    Accessible.role: clickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: section.title
    Accessible.onPressAction: if (root.clickable) root.chosen(root.section.target)

    Column {
        id: texts
        width: root.width - 28
        Text {
            width: parent.width
            text: root.section.title
            font: AppFonts.title(14, 700)
            color: Theme.darkText
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 6 }
        Text {
            width: parent.width
            objectName: "helpCardBody"
            text: root.section.body
            font: AppFonts.body(13)
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.round(font.pixelSize * 1.55)
            color: Theme.brownText
            wrapMode: Text.Wrap
        }
    }
    TapHandler {
        enabled: root.clickable
        onTapped: root.chosen(root.section.target)
    }
}
