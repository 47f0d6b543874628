import QtQuick
import Velmora

// The months of one valid year as the month screen shows them: the list, or
// the permission or error view, from a provider of its own.
Item {
    id: root

    // Given on creation: the months are counted from the start.
    required property int year
    // The month opened last in this year; 0 for none.
    property int bookmarkedMonth: 0
    signal monthChosen(int month)

    PeriodMonthsProvider { id: months; year: root.year }

    readonly property bool permissionDenied: months.status === PeriodMonthsProvider.PermissionDenied
    readonly property bool failed: months.status === PeriodMonthsProvider.Failed
    readonly property bool scanning: months.status === PeriodMonthsProvider.Scanning

    PeriodSelectContent {
        anchors.fill: parent
        visible: !root.permissionDenied && !root.failed
        year: root.year
        periods: months.periods
        scanningMonth: months.scanning
        showProgress: root.scanning
        finished: root.scanning && months.scanning === 0
        bookmarkedMonth: root.bookmarkedMonth
        onMonthChosen: month => root.monthChosen(month)
    }
    PeriodSelectPermissionDeniedView {
        anchors.fill: parent
        visible: root.permissionDenied
        onReload: months.retry()
    }
    LoadErrorView {
        anchors.fill: parent
        visible: root.failed
        onRetry: months.retry()
    }
}
