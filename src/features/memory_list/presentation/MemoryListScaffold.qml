import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The bookshelf's frame: the top bar with the reading tabs once there are
// books, the mood subtitle in the narrow layout, then the body.
Item {
    id: root

    property int currentView: 0
    property shelfMetrics metrics: BookshelfStyle.desktopMetrics
    property bool hasBooks: false
    default property alias body: holder.data
    signal viewChosen(int view)
    signal helpRequested()

    readonly property bool desktop: root.metrics.desktop
    readonly property bool showSubtitle: !root.desktop && root.hasBooks && root.currentView === 1

    Item {
        id: topBar
        width: root.width
        height: root.desktop ? 84 : AppDimensions.appBarHeight

        // Always there: an empty shelf must lead back too.
        AppIconButton {
            id: back
            objectName: "memoryListBack"
            width: AppDimensions.appBarLeadingWidth
            height: parent.height
            iconName: "arrow_back"
            iconSize: AppDimensions.appBarIconSize
            accessibleName: MemoryListTexts.back
            onClicked: Router.pop()
        }
        Text {
            visible: !root.desktop && !root.hasBooks
            anchors.left: back.right
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: MemoryListTexts.title
            Accessible.role: Accessible.Heading
            Accessible.name: text
            font: AppFonts.title(AppDimensions.appBarTitleSize)
            color: Theme.darkText
        }
        MemoryViewSelector {
            visible: root.hasBooks
            x: root.desktop ? (parent.width - width) / 2 : back.width
            anchors.verticalCenter: parent.verticalCenter
            width: root.desktop ? Math.min(760, parent.width - 2 * 72)
                                : Math.min(implicitWidth, parent.width - back.width - help.width - 24)
            height: root.desktop ? 64 : parent.height - 4
            framed: root.desktop
            fontSize: root.metrics.tabSize
            currentView: root.currentView
            onViewChosen: view => root.viewChosen(view)
        }
        FeatureHelpButton {
            id: help
            objectName: "memoryListHelp"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            iconSize: root.desktop ? 24 : 20
            onActivated: root.helpRequested()
        }
    }

    Text {
        id: subtitle
        objectName: "moodSubtitle"
        visible: root.showSubtitle
        anchors.top: topBar.bottom
        x: 16
        width: root.width - 32
        text: MemoryListTexts.moodSubtitle
        color: Theme.mutedText
        font: AppFonts.body(root.metrics.subtitleSize)
        wrapMode: Text.Wrap
    }

    Item {
        id: holder
        anchors.top: root.showSubtitle ? subtitle.bottom : topBar.bottom
        anchors.topMargin: root.showSubtitle ? 8 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
