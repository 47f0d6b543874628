import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Page-coloured bar with a back arrow when there is somewhere to go back to.
ToolBar {
    id: root

    property string title: ""

    implicitHeight: AppDimensions.appBarHeight
    background: Rectangle { color: Theme.pageBackground }

    ToolButton {
        id: back
        objectName: "appBarBack"
        visible: Router.depth > 1
        width: AppDimensions.appBarLeadingWidth
        height: parent.height
        Accessible.name: "戻る"
        onClicked: Router.pop()
        contentItem: Text {
            text: "←"
            font.pixelSize: AppDimensions.appBarIconSize
            color: Theme.inkText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Item {}
    }

    Text {
        anchors.left: parent.left
        anchors.leftMargin: AppDimensions.appBarLeadingWidth + 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        font: AppFonts.title(AppDimensions.appBarTitleSize)
        color: Theme.inkText
    }
}
