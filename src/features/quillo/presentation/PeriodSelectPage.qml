import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Route "/quillo/period/:year": the months of one year of the photo library.
Page {
    id: root
    objectName: "periodSelectPage"

    property var route: ({})
    readonly property int year: PeriodSelectRules.yearFromRoute(String(route.params?.year ?? ""))

    background: Rectangle { color: Theme.pageBackground }
    header: RouteAppBar {
        title: QuilloTexts.monthSelectTitle(root.year)
        actions: [
            FeatureHelpButton {
                objectName: "periodSelectHelp"
                visible: root.year > 0
                iconSize: 20
                onActivated: AppModals.showFeatureHelpSheet(HelpTexts.monthSelect, root)
            }
        ]
    }

    function startQuillo(month) {
        lastOpened.markMonthVisited(root.year, month)
        const path = PeriodSelectRules.monthSessionPath(root.year, month)
        if (path !== "")
            Router.push(path)
    }

    LoadErrorView {
        objectName: "invalidYearError"
        anchors.fill: parent
        visible: root.year <= 0
        onRetry: Router.go("/quillo/period")
    }

    Loader {
        anchors.fill: parent
        active: root.year > 0
        sourceComponent: Item {
            PeriodMonthsProvider { id: months; year: root.year }

            readonly property bool permissionDenied: months.status === PeriodMonthsProvider.PermissionDenied
            readonly property bool failed: months.status === PeriodMonthsProvider.Failed
            readonly property bool scanning: months.status === PeriodMonthsProvider.Scanning

            PeriodSelectContent {
                anchors.fill: parent
                visible: !parent.permissionDenied && !parent.failed
                year: root.year
                periods: months.periods
                scanningMonth: months.scanning
                showProgress: parent.scanning
                finished: parent.scanning && months.scanning === 0
                bookmarkedMonth: lastOpened.lastOpenedMonth
                onMonthChosen: month => root.startQuillo(month)
            }
            PeriodSelectPermissionDeniedView {
                anchors.fill: parent
                visible: parent.permissionDenied
                onReload: months.retry()
            }
            LoadErrorView {
                anchors.fill: parent
                visible: parent.failed
                onRetry: months.retry()
            }
        }
    }

    PeriodLastOpenedProvider { id: lastOpened; year: root.year }
}
