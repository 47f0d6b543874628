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

    readonly property DetailBookActions writes: DetailBookActions {}
    readonly property CustomBookActions bookWrites: CustomBookActions {}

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

    // Resolves true when the request succeeded, false when it failed.
    function finished(actions, issue) {
        return new Promise(resolve => {
            let request = -1
            const early = {}
            function settle(r, ok) {
                if (request < 0) { early[r] = ok; return }
                if (r !== request) return
                cleanup(); resolve(ok)
            }
            function onSucceeded(r) { settle(r, true) }
            function onFailed(r) { settle(r, false) }
            function cleanup() {
                actions.succeeded.disconnect(onSucceeded)
                actions.failed.disconnect(onFailed)
            }
            actions.succeeded.connect(onSucceeded)
            actions.failed.connect(onFailed)
            request = issue()
            if (early[request] !== undefined) {
                cleanup(); resolve(early[request])
            }
        })
    }

    function notify(message, isError) {
        if (!root.shown())
            return
        if (isError)
            AppFeedback.showErrorSnackBar(message)
        else
            AppFeedback.showSuccessSnackBar(message)
    }

    function toggleLayout(page) {
        root.writes.setDetailLayout(page.photoId, page.layout === "letter" ? "album" : "letter")
    }

    function rotatePhoto(page) {
        root.writes.rotatePhoto(page.photoId)
    }

    function addToBook(page) {
        return CustomBookSheets.showAddToBookSheet(root.view, page.photoId).then(outcome => {
            if (!outcome)
                return
            if (outcome.kind === "added")
                root.notify("「" + outcome.title + "」に入れました", false)
            else
                root.notify("本に入れられませんでした。もう一度お試しください。", true)
        })
    }

    // Resolves true when the book has no page left and should close.
    function removeFromBook(page) {
        if (root.book.kind !== "customBook" || root.book.bookId <= 0)
            return Promise.resolve(false)
        const title = root.book.bookTitle
        const lastPage = root.book.count === 1
        return root.finished(root.bookWrites, () => root.bookWrites.removePhoto(root.book.bookId, page.photoId))
            .then(ok => {
                if (!root.shown())
                    return false
                if (!ok) {
                    root.notify("本から外せませんでした。もう一度お試しください。", true)
                    return false
                }
                root.notify("「" + title + "」から外しました", false)
                if (lastPage)
                    root.closeRequested()
                return lastPage
            })
    }

    function setAsCoverPhoto(page) {
        if (root.book.kind === "moodBook")
            return Promise.resolve()
        const index = root.book.indexOfPhoto(page.photoId)
        const issue = root.book.kind === "customBook"
            ? () => root.bookWrites.setCover(root.book.bookId, page.photoId)
            : () => root.writes.setCoverPhoto(page.photoId, root.book.yearOfPage(index), root.book.monthOfPage(index))
        const actions = root.book.kind === "customBook" ? root.bookWrites : root.writes
        return root.finished(actions, issue).then(ok => {
            if (ok)
                root.notify("表紙を更新しました", false)
            else
                root.notify("表紙にできませんでした。もう一度お試しください。", true)
        })
    }

    // Another file on disk for the page's photo (there is no photo library
    // here, so both screen sizes pick a file).
    function relinkToOtherPhoto(page) {
        return new Promise(resolve => {
            let request = -1
            const onFinished = (r, message, isError) => {
                if (r !== request)
                    return
                root.writes.relinkFinished.disconnect(onFinished)
                if (message !== "")
                    root.notify(message, isError)
                resolve()
            }
            root.writes.relinkFinished.connect(onFinished)
            request = root.writes.relinkToFile(page.photoId, page.photo.localPath)
        })
    }

    function changeStickyColor(page, meaningId, position) {
        let current = undefined
        const meanings = page.meanings
        for (let i = 0; i < meanings.length; ++i) {
            if (meanings[i].id === meaningId)
                current = meanings[i].stickyColor
        }
        return DetailSheets.showStickyColorSheet(root.view, current).then(argb => {
            if (argb === undefined || !root.shown())
                return
            root.writes.setMeaningStickyColor(meaningId, argb)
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
