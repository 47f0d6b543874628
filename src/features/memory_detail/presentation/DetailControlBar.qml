import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The floating bar of the open book on the desktop: back to the shelf, the
// book's label over the page gauge with its arrows, rotate, and the "⋯" menu.
Item {
    id: root
    objectName: "detailControlBar"

    property int pageIndex: 0
    property int pageCount: 1
    property string scopeLabel: ""
    property string effectiveLayout: "letter"
    property bool showSetCover: true
    property bool showRemoveFromBook: false
    property bool showRelinkOther: false
    // The pages under the bar, seen blurred through its glass.
    property Item backdrop: null
    readonly property bool menuOpen: more.menuOpen

    signal closeRequested()
    signal previousRequested()
    signal nextRequested()
    signal rotateRequested()
    signal helpRequested()
    signal setCoverRequested()
    signal toggleLayoutRequested()
    signal addToBookRequested()
    signal removeFromBookRequested()
    signal relinkOtherRequested()
    signal menuToggled(bool open)

    implicitWidth: row.implicitWidth + 2 * Theme.detailBarPaddingX
    implicitHeight: row.implicitHeight + 2 * Theme.detailBarPaddingY

    SoftShadow {
        anchors.fill: parent
        radius: height / 2
        blur: 16
        offsetY: 5
        color: Theme.detailBarShadow
    }
    BackdropBlur {
        anchors.fill: parent
        source: root.backdrop
        radius: height / 2
        blurRadius: Theme.detailBarBlur
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.detailBarGlass
        border.width: 1
        border.color: Theme.detailBarBorder
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10

        AbstractButton {
            id: back
            objectName: "detailBarBack"
            anchors.verticalCenter: parent.verticalCenter
            text: DetailTexts.backToShelfShort
            Accessible.name: DetailTexts.backToShelf
            padding: 8
            hoverEnabled: true
            contentItem: Text {
                text: back.text
                font: AppFonts.body(14, 600)
                color: Theme.detailBarInk
            }
            background: Rectangle {
                radius: height / 2
                color: back.hovered ? Theme.detailMenuHover : "transparent"
            }
            onClicked: root.closeRequested()
        }

        HelpHighlightable {
            target: "memoryDetailNavBar"
            anchors.verticalCenter: parent.verticalCenter
            width: navBlock.implicitWidth
            height: navBlock.implicitHeight

            Column {
                id: navBlock
                spacing: 2

                Text {
                    id: scopeLabel
                    objectName: "detailScopeLabel"
                    visible: root.scopeLabel !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, Theme.detailScopeLabelMaxWidth)
                    text: root.scopeLabel
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: AppFonts.body(AppDimensions.shelfCaptionSize, 600)
                    color: Theme.detailBarInk
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.scopeLabel
                    // A title too long for the bar is read whole on hover.
                    HoverHandler { id: scopeHover }
                    ToolTip.visible: scopeHover.hovered && scopeLabel.truncated
                    ToolTip.text: root.scopeLabel
                }
                Row {
                    spacing: 4
                    AppIconButton {
                        objectName: "detailPrevious"
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "chevron_left"
                        color: Theme.detailBarInk
                        enabled: root.pageIndex > 0
                        accessibleName: DetailTexts.previous
                        toolTip: DetailTexts.previousWithKey
                        onClicked: root.previousRequested()
                    }
                    Item {
                        objectName: "detailGauge"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.detailGaugeWidth
                        height: gaugeText.height
                        Row {
                            anchors.fill: parent
                            spacing: 10
                            Text {
                                id: gaugeText
                                objectName: "detailGaugeText"
                                text: (root.pageIndex + 1) + " / " + root.pageCount
                                font: AppFonts.body(13, 600)
                                color: Theme.detailBarInk
                            }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - gaugeText.width - parent.spacing
                                height: 5
                                radius: 2.5
                                color: Theme.detailGaugeTrack
                                Rectangle {
                                    objectName: "detailGaugeFill"
                                    width: parent.width * Math.min(1, (root.pageIndex + 1) / Math.max(1, root.pageCount))
                                    height: parent.height
                                    radius: parent.radius
                                    color: Theme.gold
                                }
                            }
                        }
                    }
                    AppIconButton {
                        objectName: "detailNext"
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "chevron_right"
                        color: Theme.detailBarInk
                        enabled: root.pageIndex < root.pageCount - 1
                        accessibleName: DetailTexts.next
                        toolTip: DetailTexts.nextWithKey
                        onClicked: root.nextRequested()
                    }
                }
            }
        }

        HelpHighlightable {
            target: "memoryDetailRotateButton"
            anchors.verticalCenter: parent.verticalCenter
            width: rotate.implicitWidth
            height: rotate.implicitHeight
            AppIconButton {
                id: rotate
                objectName: "detailRotate"
                anchors.fill: parent
                iconName: "rotate_right"
                color: Theme.detailBarInk
                accessibleName: DetailTexts.rotatePhoto
                toolTip: DetailTexts.rotatePhoto
                onClicked: root.rotateRequested()
            }
        }

        HelpHighlightable {
            target: "memoryDetailMoreButton"
            anchors.verticalCenter: parent.verticalCenter
            width: more.implicitWidth
            height: more.implicitHeight
            DetailMoreMenu {
                id: more
                anchors.fill: parent
                iconColor: Theme.detailBarInk
                menuOffset: Theme.detailMenuOffset
                effectiveLayout: root.effectiveLayout
                showSetCover: root.showSetCover
                showRemoveFromBook: root.showRemoveFromBook
                showRelinkOther: root.showRelinkOther
                onRelinkOther: root.relinkOtherRequested()
                onRemoveFromBook: root.removeFromBookRequested()
                onAddToBook: root.addToBookRequested()
                onToggleLayout: root.toggleLayoutRequested()
                onSetCover: root.setCoverRequested()
                onHelp: root.helpRequested()
                onOpenChanged: open => root.menuToggled(open)
            }
        }
    }
}
