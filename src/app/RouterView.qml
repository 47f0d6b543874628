pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Renders the router's stack of locations.
StackView {
    id: root
    objectName: "routerView"
    focus: true

    function pageUrl(entry) {
        return "qrc:/Velmora/" + entry.page
    }

    function pushEntry(entry, transition) {
        const page = root.push(pageUrl(entry), { route: entry }, transition)
        // Screens that keep the cloud copy in step carry a reconcile host for their lifetime.
        if (page && entry.autoReconcile)
            reconcileHost.createObject(page, { runOnStart: entry.reconcileAfterFirstFrame })
    }

    Component {
        id: reconcileHost
        AutoReconcileHost {
            onNotifySuccess: message => AppFeedback.showSuccessSnackBar(message)
        }
    }

    function rebuild() {
        root.clear(StackView.Immediate)
        const entries = Router.entries()
        for (let i = 0; i < entries.length; ++i)
            pushEntry(entries[i], StackView.Immediate)
    }

    Component.onCompleted: rebuild()

    Connections {
        target: Router
        function onNavigated(operation) {
            if (operation === "push") {
                const entries = Router.entries()
                root.pushEntry(entries[entries.length - 1], StackView.PushTransition)
            } else if (operation === "pop") {
                root.pop()
            } else {
                root.rebuild()
            }
        }
    }
}
