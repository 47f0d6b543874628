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
        id: monthsLoader
        anchors.fill: parent
        active: root.year > 0
        Component.onCompleted: monthsLoader.setSource(Qt.resolvedUrl("PeriodMonthsView.qml"), { year: root.year })
    }
    Binding {
        target: monthsLoader.item
        property: "bookmarkedMonth"
        value: lastOpened.lastOpenedMonth
        when: monthsLoader.item !== null
    }
    Connections {
        target: monthsLoader.item
        function onMonthChosen(month) { root.startQuillo(month) }
    }

    PeriodLastOpenedProvider { id: lastOpened; year: root.year }
}
