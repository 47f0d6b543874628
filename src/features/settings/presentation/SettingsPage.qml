import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Route "/settings": how much has been written, where it is kept, and the
// app-wide operations.
Page {
    id: root
    objectName: "settingsPage"

    property var route: ({})

    background: Rectangle { color: Theme.pageBackground }
    header: RouteAppBar { title: SettingsTexts.title }
    // The back arrow's key, wherever the focus is on the page.
    Keys.onEscapePressed: event => event.accepted = Router.pop()

    SettingsPageModel {
        id: settingsModel
        onNotify: (message, isError) => isError ? AppFeedback.showErrorSnackBar(message)
                                                : AppFeedback.showSuccessSnackBar(message)
        onRelinkFolderChosen: folder => {
            // Only over this screen while it is the one shown.
            if (root.StackView.status !== StackView.Active)
                return
            root.relinkFolder = folder
            AppModals.showPlatformModal(String(Qt.resolvedUrl("PhotoRelinkDialog.qml")), root, {
                properties: { folder: Qt.binding(() => root.relinkFolder) },
                barrierColor: Theme.dialogScrim,
                desktopConstraints: { maxWidth: 460 }
            })
        }
    }

    // The folder of the relink dialog being opened.
    property string relinkFolder: ""

    ProgressRing {
        objectName: "settingsLoading"
        anchors.centerIn: parent
        visible: settingsModel.loading
        running: visible
        size: 32
    }

    Column {
        objectName: "settingsError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16
        visible: !settingsModel.loading && settingsModel.errorMessage !== ""

        Text {
            width: parent.width
            text: settingsModel.errorMessage
            font: AppFonts.body(15)
            color: Theme.brownText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppButton {
            objectName: "settingsRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: CommonTexts.retry
            onClicked: settingsModel.reload()
        }
    }

    Loader {
        id: content
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width >= 800 ? Math.min(root.width, 1120) : root.width
        // Made with the model once it has read, so the content names nothing
        // of this page (a Loader forgets a source given while inactive).
        readonly property bool ready: !settingsModel.loading && settingsModel.errorMessage === ""
        function load() {
            const url = content.ready ? Qt.resolvedUrl("SettingsContent.qml") : ""
            if (String(content.source) !== String(url))
                content.setSource(url, { settings: settingsModel })
        }
        onReadyChanged: content.load()
        Component.onCompleted: content.load()
    }
    Connections {
        target: content.item
        function onChooseLayout() { root.chooseLayout() }
    }

    function chooseLayout() {
        AppModals.showPlatformModal(String(Qt.resolvedUrl("DetailLayoutChooser.qml")), root, {
            properties: { current: Qt.binding(() => settingsModel.defaultLayout) },
            backgroundColor: Theme.pageBackground,
            barrierColor: Theme.dialogScrim,
            showDesktopCloseButton: true,
            desktopConstraints: { maxWidth: 360 }
        }).then(choice => {
            if (choice !== undefined && root)
                settingsModel.setDefaultLayout(choice)
        })
    }
}
