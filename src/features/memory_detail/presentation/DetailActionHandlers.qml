import QtQuick
import Velmora

// What the open book's controls do to a page, with the notification each
// outcome shows. Nothing is shown once the book has closed.
QtObject {
    id: root

    // The open book's pages.
    required property DetailBookModel book
    // The screen the book is drawn in: panels open over it, and an action
    // that ends after it went away reports nothing.
    required property Item view
    // Desktop help names the keys.
    property bool desktop: true

    // The book should close: its last page was taken out of it.
    signal closeRequested()

    // Each action resolves to a detailActionOutcome: its message, and
    // whether the book should close.
    readonly property DetailPageActions actions: DetailPageActions { book: root.book }

    // A missing photo's way on: the folder relink of the settings, over the book.
    property string relinkFolderPath: ""
    readonly property RelinkFolderChooser folderChooser: RelinkFolderChooser {
        onChosen: folder => {
            if (!root.shown())
                return
            root.relinkFolderPath = folder
            AppModals.showPlatformModal(root.relinkDialog, root.view, {
                barrierColor: Theme.dialogScrim,
                desktopConstraints: { maxWidth: 460 }
            })
        }
    }
    readonly property Component relinkDialog: Component {
        PhotoRelinkDialog { folder: root.relinkFolderPath }
    }

    function relinkFolder() {
        root.folderChooser.choose()
    }

    function shown() {
        return !!root.view && root.view.visible && !!root.view.Window && root.view.Window.window !== null
    }

    function notify(outcome) {
        if (!root.shown() || outcome.message === "")
            return
        if (outcome.isError)
            AppFeedback.showErrorSnackBar(outcome.message)
        else
            AppFeedback.showSuccessSnackBar(outcome.message)
    }

    // The actions' outcomes as Promises, so callers can chain on them.
    function settled(task) {
        return new Promise(resolve => task.then(resolve))
    }

    function toggleLayout(page) {
        return root.settled(root.actions.toggleLayout(page.photoId))
    }

    function rotatePhoto(page) {
        return root.settled(root.actions.rotatePhoto(page.photoId))
    }

    function addToBook(page) {
        return CustomBookSheets.showAddToBookSheet(root.view, page.photoId).then(result => {
            if (result)
                root.notify(root.actions.addToBookOutcome(result.kind, result.title || ""))
        })
    }

    // Resolves true when the book has no page left and should close.
    function removeFromBook(page) {
        return root.settled(root.actions.removeFromBook(page.photoId)).then(outcome => {
            if (!root.shown())
                return false
            root.notify(outcome)
            if (outcome.closeBook)
                root.closeRequested()
            return outcome.closeBook
        })
    }

    function setAsCoverPhoto(page) {
        return root.settled(root.actions.setAsCover(page.photoId)).then(outcome => root.notify(outcome))
    }

    // Another file on disk for the page's photo (there is no photo library
    // here, so both screen sizes pick a file).
    function relinkToOtherPhoto(page) {
        return root.settled(root.actions.relinkToFile(page.photoId, page.photo.localPath))
            .then(outcome => root.notify(outcome))
    }

    function changeStickyColor(page, meaningId, position) {
        return DetailSheets.showStickyColorSheet(root.view, page.stickyColorOf(meaningId)).then(argb => {
            if (argb === undefined || !root.shown())
                return
            return root.settled(root.actions.setStickyColor(meaningId, argb))
        })
    }

    // Resolves the new meaning ({photoId, meaningId, message}) or undefined.
    function openAddMeaning(page) {
        return AddMeaningSheets.showAddMeaningAppendSheet(root.view, page.photoId, page.photo).then(result => {
            if (!result || !root.shown())
                return undefined
            return result
        })
    }

    function showDetailHelp() {
        return AppModals.showFeatureHelpSheet(root.desktop ? HelpTexts.memoryDetailDesktop : HelpTexts.memoryDetail,
                                              root.view)
    }
}
