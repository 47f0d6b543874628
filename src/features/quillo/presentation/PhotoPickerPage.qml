import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Route "/quillo/pick": one photo from a file, written at once.
Page {
    id: root
    objectName: "photoPickerPage"

    property var route: ({})

    background: Rectangle { color: Theme.pageBackground }
    header: RouteAppBar {}

    // Opens the meaning editor's save sheet for the photo; answers a Promise
    // of true when a memory was saved.
    function openSaveSheet(photo) {
        return AddMeaningSheets.showAddMeaningSaveSheet(root, photo, "")
    }

    PhotoPickerModel {
        id: picker
        onCloseRequested: Router.pop()
        onPhotoReady: photo => {
            root.openSaveSheet(photo).then(saved => {
                if (saved)
                    picker.announceSaved()
                else
                    Router.pop()
            })
        }
        // The card lives above the pages, so it stays while the home screen replaces this one.
        onSavedMessageReady: message => {
            if (message !== "")
                AppModals.showSavedMemoryCard(root, message)
            Router.go("/")
        }
    }

    PhotoPickerDesktopView {
        anchors.fill: parent
        model: picker
        onRetryRequested: picker.pick()
        onBackRequested: Router.pop()
    }

    // The picker opens once the page is on screen.
    Timer {
        interval: 0
        running: true
        onTriggered: picker.pick()
    }
}
