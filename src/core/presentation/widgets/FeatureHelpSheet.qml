pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The help sheet: title, introduction and one card per feature. A card whose
// control is on screen closes the sheet with that control's target.
Flickable {
    id: root
    objectName: "featureHelpSheet"

    required property helpSheetContent helpContent
    property var modal: null

    implicitWidth: 480
    implicitHeight: column.implicitHeight + 8 + 24
    contentHeight: column.implicitHeight + 8 + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        x: 20
        y: 8
        width: root.width - 40

        Text {
            width: parent.width
            text: root.helpContent.title
            font: AppFonts.title(18, 700)
            color: Theme.darkText
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 8 }
        Text {
            objectName: "helpSheetIntroduction"
            width: parent.width
            text: root.helpContent.introduction
            font: AppFonts.body(13)
            // Line spacing as a multiple of the type size, not of the font's
            // own (much taller) line.
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.round(font.pixelSize * 1.5)
            color: Theme.brownText
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 18 }
        Repeater {
            model: root.helpContent.sections
            Column {
                id: cardHolder
                required property helpSheetSection modelData
                required property int index
                width: column.width
                HelpCard {
                    objectName: "helpCard" + cardHolder.index
                    width: parent.width
                    section: cardHolder.modelData
                    onChosen: target => {
                        if (root.modal)
                            root.modal.closeWith(target)
                    }
                }
                Item { width: 1; height: 14 }
            }
        }
        Item { width: 1; height: 4 }
    }
}
