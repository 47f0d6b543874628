import QtQuick
import QtQuick.Controls.Basic
import Velmora

// One writing session on the desktop: the controller decides what is shown;
// this places it, animates changes of photo and opens the dialogs it asks for.
Item {
    id: root
    objectName: "quilloDesktop"

    property var routeQuery: ({})
    property string initialFolder: ""
    readonly property alias session: controller

    QuilloSessionController {
        id: controller
        routeQuery: root.routeQuery
        initialFolder: root.initialFolder
        onCloseRequested: Router.pop()
        onNotifySuccess: message => AppFeedback.showSuccessSnackBar(message)
        onNotifyError: message => AppFeedback.showErrorSnackBar(message)
        onSubfolderQuestionRequested: question => {
            root.panelOpened()
            AppModals.showPlatformModal(subfolderDialog, root, { desktopConstraints: { maxWidth: 420 } })
                .then(scope => {
                    root.panelClosed()
                    if (scope === undefined)
                        question.dismiss()
                    else
                        question.answer(scope)
                })
        }
        onAddMeaningRequested: (photo, initialMood) => {
            root.panelOpened()
            AddMeaningSheets.showAddMeaningSaveSheet(root, photo, initialMood)
                .then(saved => {
                    root.panelClosed()
                    controller.completeAddMeaning(saved === true)
                })
        }
        onViewKeyChanged: root.showCurrentView()
    }

    function componentFor(view) {
        switch (view) {
        case QuilloSessionController.Photo: return stageComponent
        case QuilloSessionController.AllDone: return allDoneComponent
        case QuilloSessionController.Error: return errorComponent
        case QuilloSessionController.Closing: return emptyComponent
        default: return placeholderComponent
        }
    }

    // What each view is given: its values arrive as properties, so the
    // views name nothing outside themselves.
    function propertiesFor(view) {
        switch (view) {
        case QuilloSessionController.Photo:
            return { session: controller, photo: controller.currentPhoto,
                     panelOpen: Qt.binding(() => root.openPanels > 0) }
        case QuilloSessionController.Closing: return {}
        default: return { session: controller }
        }
    }

    function showCurrentView() {
        const props = root.propertiesFor(controller.view)
        if (stack.depth === 0)
            stack.push(componentFor(controller.view), props, StackView.Immediate)
        else
            // A change while the last one still animates (keys pressed in quick
            // succession) comes at once: the stack keeps every stage replaced in the
            // middle of a transition, with its photo, until the transitions stop.
            stack.replace(componentFor(controller.view), props, stack.busy ? StackView.Immediate : StackView.Transition)
    }

    Component.onCompleted: showCurrentView()

    // A panel the session opened (editor, subfolder question). A stage made
    // while one is open must not take the keys from it, or words typed into
    // the editor would pass photos behind it; the stage shown when the panel
    // closes gets them back.
    property int openPanels: 0
    function panelOpened() { root.openPanels++ }
    function panelClosed() {
        root.openPanels--
        const stage = stack.currentItem as QuilloPhotoStageDesktop
        if (root.openPanels === 0 && stage)
            stage.takeFocus()
    }

    StackView {
        id: stack
        anchors.fill: parent
        focus: true

        replaceEnter: Transition {
            ParallelAnimation {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.sessionTransitionMs; easing.type: Easing.OutQuart }
                NumberAnimation { property: "x"; from: stack.width * 0.08; to: 0; duration: Theme.sessionTransitionMs; easing.type: Easing.OutQuart }
                NumberAnimation { property: "scale"; from: 0.98; to: 1; duration: Theme.sessionTransitionMs; easing.type: Easing.OutQuart }
            }
        }
        replaceExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.sessionTransitionMs; easing.type: Easing.InQuart }
        }
    }

    // Above the stage, never taking input.
    SavedMemoryCard {
        id: savedCard
        objectName: "quilloSavedCard"
        anchors.centerIn: parent
        message: controller.savedFeedbackMessage
        enabled: false
        opacity: controller.savedFeedbackVisible ? 1 : 0
        scale: controller.savedFeedbackVisible ? 1 : 0.85
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.savedCardFadeMs; easing.type: controller.savedFeedbackVisible ? Easing.OutBack : Easing.InCubic } }
        Behavior on scale { NumberAnimation { duration: Theme.savedCardFadeMs; easing.type: controller.savedFeedbackVisible ? Easing.OutBack : Easing.InCubic } }
    }

    Component {
        id: stageComponent
        QuilloPhotoStageDesktop {
            onCloseRequested: Router.pop()
        }
    }
    Component {
        id: allDoneComponent
        QuilloAllDoneView {
            id: allDone
            required property QuilloSessionController session
            title: allDone.session.allDoneTitle
            notice: allDone.session.allDoneNotice
            onBack: allDone.session.returnFromAllDone()
            onStepBack: allDone.session.stepBackFromAllDone()
        }
    }
    Component {
        id: errorComponent
        // A way back as well as a retry: the folder may stay gone.
        FocusScope {
            id: errorView
            required property QuilloSessionController session
            focus: true
            Keys.onEscapePressed: Router.pop()

            LoadErrorView {
                objectName: "quilloErrorView"
                anchors.fill: parent
                iconName: "refresh"
                message: errorView.session.message
                onRetry: errorView.session.retry()
            }
            RouteAppBar {
                width: parent.width
                showBack: true
            }
        }
    }
    Component {
        id: placeholderComponent
        ScanningPlaceholder {
            id: placeholder
            required property QuilloSessionController session
            message: placeholder.session.message
            spinner: placeholder.session.spinner
            // While the session itself loads there is nothing to cancel.
            cancellable: placeholder.session.view === QuilloSessionController.Scanning
            onCancel: Router.pop()
        }
    }
    Component {
        id: emptyComponent
        Item {}
    }
    Component {
        id: subfolderDialog
        SubfolderScopeDialog {}
    }
}
