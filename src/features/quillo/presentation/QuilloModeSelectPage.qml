import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Route "/quillo": how the user wants to write.
Page {
    id: root
    objectName: "quilloModeSelectPage"

    property var route: ({})

    background: Rectangle { color: Theme.pageBackground }
    header: RouteAppBar {}

    // Back from a session, the last folder may have changed.
    StackView.onActivating: modeModel.refresh()

    QuilloModeSelectModel {
        id: modeModel
        onFolderChosen: folder => Router.push(Locations.folderSession(), folder)
        // The failure is logged by the model; the user gets the generic notice.
        onPickFailed: AppFeedback.showErrorSnackBar(QuilloTexts.pickFailed)
    }

    QuilloModeSelectDesktopView {
        anchors.fill: parent
        model: modeModel
        onResumeRequested: Router.push(Locations.folderSession(), modeModel.lastFolderPath)
        onFolderRequested: modeModel.pickFolder()
        onFileRequested: Router.push("/quillo/pick")
        onPassedRequested: Router.push("/quillo/passed-bookshelf")
    }
}
