import QtQuick
import Velmora

// The home column: product name, tagline and the two menu buttons, with an
// optional footer below them.
Item {
    id: root
    objectName: "homeMainContent"

    property Component footer: null
    // Height the column may use; the gap above the buttons gives way first.
    property real availableHeight: Infinity
    signal bookshelfRequested()
    signal writeRequested()

    readonly property real maxGap: 50
    readonly property real fixedHeight: titleRow.height + 10 + tagline.height + buttons.height
                                        + (footerLoader.active ? AppDimensions.sectionGap + footerLoader.height : 0)

    implicitWidth: AppDimensions.contentMaxWidth
    implicitHeight: column.height
    width: parent ? Math.min(parent.width, AppDimensions.contentMaxWidth) : implicitWidth

    Column {
        id: column
        width: parent.width

        Row {
            id: titleRow
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.role: Accessible.Heading
            Accessible.name: "Velmora"
            Text {
                id: firstRun
                text: "Vel"
                font: AppFonts.title(AppDimensions.headlineSize, 300)
                color: Theme.darkText
            }
            Text {
                text: "mora"
                font: AppFonts.title(AppDimensions.subheadlineSize)
                color: Theme.gold
                // Both runs share the baseline.
                y: firstRun.baselineOffset - baselineOffset
            }
        }
        Item { width: 1; height: 10 }
        Text {
            id: tagline
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: HomeTexts.tagline
            font: AppFonts.body(AppDimensions.captionTextSize)
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }
        Item {
            objectName: "homeFlexibleGap"
            width: 1
            height: Math.max(0, Math.min(root.maxGap, root.availableHeight - root.fixedHeight))
        }
        Row {
            id: buttons
            width: parent.width
            spacing: AppDimensions.buttonGap
            readonly property real buttonWidth: (width - spacing) / 2
            readonly property real buttonHeight: Math.max(bookshelfButton.implicitHeight, writeButton.implicitHeight)
            height: buttonHeight

            HelpHighlightable {
                target: "homeBookshelfButton"
                width: buttons.buttonWidth
                height: buttons.buttonHeight
                HomeMenuButton {
                    id: bookshelfButton
                    objectName: "homeBookshelfButton"
                    anchors.fill: parent
                    imageSource: "qrc:/Velmora/assets/UI/home_bookshelf_g.webp"
                    label: HomeTexts.bookshelf
                    appearanceDelay: 150
                    onActivated: root.bookshelfRequested()
                }
            }
            HelpHighlightable {
                target: "homeQuilloButton"
                width: buttons.buttonWidth
                height: buttons.buttonHeight
                HomeMenuButton {
                    id: writeButton
                    objectName: "homeQuilloButton"
                    anchors.fill: parent
                    imageSource: "qrc:/Velmora/assets/UI/home_quillo_g.webp"
                    label: HomeTexts.write
                    subtitle: HomeTexts.writeSubtitle
                    appearanceDelay: 280
                    onActivated: root.writeRequested()
                }
            }
        }
        Item {
            width: 1
            height: AppDimensions.sectionGap
            visible: footerLoader.active
        }
        Loader {
            id: footerLoader
            anchors.horizontalCenter: parent.horizontalCenter
            active: root.footer !== null
            sourceComponent: root.footer
        }
    }
}
