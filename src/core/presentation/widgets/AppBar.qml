import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The standard top bar: page-coloured, flat, a back arrow that asks to go
// back (the page decides where), the title, optional actions and an optional
// bottom part. Pages on the route stack use RouteAppBar.
ToolBar {
    id: root
    objectName: "appBar"

    property string title: ""
    property bool showBack: false
    // Items placed on the right, AppDimensions.appBarActionGap apart.
    property list<Item> actions
    // Shown under the bar (tabs, for example).
    property Component bottomPart: null
    signal backRequested()

    implicitHeight: AppDimensions.appBarHeight + (bottomLoader.item ? (bottomLoader.item as Item).implicitHeight : 0)
    padding: 0
    background: Rectangle { color: Theme.pageBackground }

    Item {
        id: bar
        width: root.width
        height: AppDimensions.appBarHeight

        AppIconButton {
            id: back
            objectName: "appBarBack"
            visible: root.showBack
            width: AppDimensions.appBarLeadingWidth
            height: parent.height
            iconName: "arrow_back"
            iconSize: AppDimensions.appBarIconSize
            accessibleName: CommonTexts.back
            onClicked: root.backRequested()
        }

        Text {
            anchors.left: parent.left
            anchors.leftMargin: (root.showBack ? AppDimensions.appBarLeadingWidth : 0) + 16
            anchors.right: actionRow.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            elide: Text.ElideRight
            font: AppFonts.title(AppDimensions.appBarTitleSize)
            color: Theme.darkText
        }

        Row {
            id: actionRow
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: AppDimensions.appBarActionGap
        }
    }

    function placeActions() {
        for (let i = 0; i < root.actions.length; ++i)
            root.actions[i].parent = actionRow
    }
    onActionsChanged: placeActions()
    Component.onCompleted: placeActions()

    Loader {
        id: bottomLoader
        anchors.top: bar.bottom
        width: root.width
        sourceComponent: root.bottomPart
    }
}
