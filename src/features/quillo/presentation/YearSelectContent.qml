pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The shelf of years: one row per year with its undecided count and spine.
Flickable {
    id: root
    objectName: "yearSelectContent"

    // Newest first.
    required property PeriodListModel periods
    // The year being counted; 0 when none.
    property int scanningYear: 0
    property bool showProgress: false
    // The scan is over: empty and missing-year notes apply.
    property bool finished: false
    signal yearChosen(int year)

    readonly property int currentYear: new Date().getFullYear()

    contentHeight: column.implicitHeight + 48
    clip: true

    Column {
        id: column
        width: Math.min(root.width - 48, 640)
        x: (root.width - width) / 2
        y: 24
        spacing: 0

        Text {
            text: QuilloTexts.yearQuestion
            font: AppFonts.title(AppDimensions.headlineSize, 600)
            color: Theme.darkText
        }
        Text {
            topPadding: 6
            width: parent.width
            wrapMode: Text.Wrap
            text: QuilloTexts.yearLead
            font: AppFonts.body(AppDimensions.captionTextSize)
            color: Theme.captionText
        }
        Text {
            objectName: "spineNote"
            width: parent.width
            topPadding: 12
            bottomPadding: 4
            visible: root.periods.count > 0
            horizontalAlignment: Text.AlignRight
            text: QuilloTexts.spineNote
            font: AppFonts.body(11)
            color: Theme.mutedText
        }

        Repeater {
            model: root.periods
            delegate: Item {
                id: row
                required property int value
                required property int total
                required property int remaining
                readonly property int year: value
                objectName: "yearRow" + year
                width: column.width
                height: 64
                Accessible.role: Accessible.Button
                Accessible.name: QuilloTexts.yearRowName(year, remainingText.text)

                Rectangle {
                    anchors.fill: parent
                    color: mouse.containsMouse ? Theme.hoverWash : "transparent"
                    radius: 8
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.cardBorder
                }
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: QuilloTexts.yearLabel(row.year)
                        font: AppFonts.title(20, 600)
                        color: Theme.darkText
                    }
                    PeriodBadge {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.year === root.currentYear
                        text: QuilloTexts.thisYear
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Text {
                        id: remainingText
                        anchors.verticalCenter: parent.verticalCenter
                        text: PeriodSelectRules.remainingLabel(row.remaining)
                        font: AppFonts.body(13)
                        color: Theme.brownText
                    }
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        sourceSize.width: 44
                        sourceSize.height: 44
                        source: Theme.icon("chevron_right", Theme.mutedText)
                    }
                    BookSpineLines {
                        anchors.verticalCenter: parent.verticalCenter
                        count: PeriodSelectRules.spineLineCount(row.total)
                    }
                }
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.yearChosen(row.year)
                }
            }
        }

        ScanningCountRow {
            width: parent.width
            visible: root.showProgress && root.scanningYear > 0
            label: QuilloTexts.yearLabel(root.scanningYear)
        }

        Text {
            objectName: "noYearsText"
            width: parent.width
            topPadding: 32
            visible: root.finished && root.periods.count === 0
            horizontalAlignment: Text.AlignHCenter
            text: QuilloTexts.noYears
            font: AppFonts.body(15)
            color: Theme.brownText
        }
        Text {
            objectName: "missingYearsNote"
            width: parent.width
            topPadding: 16
            visible: root.finished && text !== ""
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: PeriodSelectRules.missingYearsNote(root.periods.values)
            font: AppFonts.body(12)
            color: Theme.mutedText
        }
    }
}
