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
            AppModals.showPlatformModal(relinkDialog, root, {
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
        active: !settingsModel.loading && settingsModel.errorMessage === ""
        sourceComponent: SettingsContent {
            settings: settingsModel
            onChooseLayout: root.chooseLayout()
        }
    }

    function chooseLayout() {
        AppModals.showPlatformModal(layoutChooser, root, {
            backgroundColor: Theme.pageBackground,
            barrierColor: Theme.dialogScrim,
            showDesktopCloseButton: true,
            desktopConstraints: { maxWidth: 360 }
        }).then(choice => {
            if (choice !== undefined && root)
                settingsModel.setDefaultLayout(choice)
        })
    }

    Component {
        id: layoutChooser
        DetailLayoutChooser { current: settingsModel.defaultLayout }
    }

    Component {
        id: relinkDialog
        PhotoRelinkDialog { folder: root.relinkFolder }
    }
}
