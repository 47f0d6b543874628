import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Route "/quillo/period": the years of the photo library.
Page {
    id: root
    objectName: "yearSelectPage"

    property var route: ({})

    background: Rectangle { color: Theme.pageBackground }
    header: RouteAppBar {
        title: QuilloTexts.yearSelectTitle
        actions: [
            FeatureHelpButton {
                objectName: "yearSelectHelp"
                iconSize: 20
                onActivated: AppModals.showFeatureHelpSheet(HelpTexts.yearSelect, root)
            }
        ]
    }

    PeriodYearsProvider { id: years }

    readonly property bool permissionDenied: years.status === PeriodYearsProvider.PermissionDenied
    readonly property bool failed: years.status === PeriodYearsProvider.Failed
    readonly property bool scanning: years.status === PeriodYearsProvider.Scanning

    YearSelectContent {
        anchors.fill: parent
        visible: !root.permissionDenied && !root.failed
        periods: years.periods
        scanningYear: years.scanning
        showProgress: root.scanning
        finished: root.scanning && years.scanning === 0
        onYearChosen: year => Router.push(Locations.periodYear(year))
    }
    PeriodSelectPermissionDeniedView {
        anchors.fill: parent
        visible: root.permissionDenied
        onReload: years.retry()
    }
    LoadErrorView {
        anchors.fill: parent
        visible: root.failed
        onRetry: years.retry()
    }
}
