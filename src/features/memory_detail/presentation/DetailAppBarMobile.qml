import QtQuick
import Velmora

// The narrow open book's top bar: back, the book's title, rotate and the menu.
Rectangle {
    id: root
    objectName: "detailAppBarMobile"

    property string title: ""
    property string effectiveLayout: "letter"
    property bool showSetCover: true
    property bool showRemoveFromBook: false
    property bool showRelinkOther: false

    signal closeRequested()
    signal rotateRequested()
    signal helpRequested()
    signal setCoverRequested()
    signal toggleLayoutRequested()
    signal addToBookRequested()
    signal removeFromBookRequested()
    signal relinkOtherRequested()

    implicitHeight: AppDimensions.appBarHeight - 12
    color: Theme.pageBackground

    AppIconButton {
        id: back
        objectName: "detailBack"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        iconName: "arrow_back"
        iconSize: AppDimensions.appBarIconSize
        color: Theme.darkText
        accessibleName: DetailTexts.backToShelf
        toolTip: DetailTexts.backToShelf
        onClicked: root.closeRequested()
    }

    Text {
        objectName: "detailTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * Math.max(back.width, actions.width) - 16)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.title
        font: AppFonts.title(AppDimensions.appBarActionGap + 7, 600)
        color: Theme.darkText
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter

        HelpHighlightable {
            target: "memoryDetailRotateButton"
            width: rotate.implicitWidth
            height: rotate.implicitHeight
            AppIconButton {
                id: rotate
                objectName: "detailRotate"
                anchors.fill: parent
                iconName: "rotate_right"
                iconSize: AppDimensions.appBarIconSize
                color: Theme.darkText
                accessibleName: DetailTexts.rotatePhoto
                toolTip: DetailTexts.rotatePhoto
                onClicked: root.rotateRequested()
            }
        }
        HelpHighlightable {
            target: "memoryDetailMoreButton"
            width: more.implicitWidth
            height: more.implicitHeight
            DetailMoreMenu {
                id: more
                anchors.fill: parent
                iconName: "more_vert"
                iconSize: AppDimensions.appBarIconSize
                iconColor: Theme.darkText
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
            }
        }
    }
}
