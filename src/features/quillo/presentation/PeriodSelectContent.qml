pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The months of one year with their undecided counts and the bookmark.
Flickable {
    id: root
    objectName: "periodSelectContent"

    required property int year
    // January first.
    required property PeriodListModel periods
    property int scanningMonth: 0
    property bool showProgress: false
    property bool finished: false
    // The month opened last in this year; 0 for none.
    property int bookmarkedMonth: 0
    signal monthChosen(int month)

    readonly property date today: new Date()

    contentHeight: column.implicitHeight + 48
    clip: true

    Column {
        id: column
        width: Math.min(root.width - 48, 640)
        x: (root.width - width) / 2
        y: 24

        Text {
            text: QuilloTexts.monthQuestion
            font: AppFonts.title(AppDimensions.headlineSize, 600)
            color: Theme.darkText
        }
        Text {
            topPadding: 6
            bottomPadding: 16
            width: parent.width
            wrapMode: Text.Wrap
            text: QuilloTexts.monthLead
            font: AppFonts.body(AppDimensions.captionTextSize)
            color: Theme.captionText
        }

        Repeater {
            model: root.periods
            delegate: Column {
                id: entry
                required property int value
                required property int remaining
                readonly property int month: value
                readonly property bool bookmarked: month === root.bookmarkedMonth
                objectName: "monthEntry" + month
                width: column.width

                HelpHighlightable {
                    target: entry.bookmarked ? "periodSelectBookmark" : ""
                    width: parent.width
                    height: 62
                    Item {
                        id: row
                        objectName: "monthRow" + entry.month
                        width: column.width
                        height: 62
                        Accessible.role: Accessible.Button
                        Accessible.name: QuilloTexts.monthRowName(entry.month, remainingText.text)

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
                            visible: !entry.bookmarked
                        }
                        Row {
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 12
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 4
                                height: 30
                                radius: 2
                                gradient: Gradient {
                                    GradientStop { position: 0; color: PeriodSelectRules.monthTopColor(entry.month) }
                                    GradientStop { position: 1; color: PeriodSelectRules.monthBottomColor(entry.month) }
                                }
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: QuilloTexts.monthLabel(entry.month)
                                font: AppFonts.title(20, 600)
                                color: Theme.darkText
                            }
                            Text {
                                id: remainingText
                                anchors.verticalCenter: parent.verticalCenter
                                text: PeriodSelectRules.remainingLabel(entry.remaining)
                                font: AppFonts.body(13)
                                color: Theme.brownText
                            }
                            PeriodBadge {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: root.year === root.today.getFullYear()
                                         && entry.month === root.today.getMonth() + 1
                                text: QuilloTexts.thisMonth
                            }
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Image {
                                objectName: "monthBookmark"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: entry.bookmarked
                                width: 22
                                height: 22
                                sourceSize.width: 44
                                sourceSize.height: 44
                                source: Theme.icon("bookmark", Theme.gold)
                            }
                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 22
                                height: 22
                                sourceSize.width: 44
                                sourceSize.height: 44
                                source: Theme.icon("chevron_right", Theme.mutedText)
                            }
                        }
                        MouseArea {
                            id: mouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.monthChosen(entry.month)
                        }
                    }
                }
                Text {
                    objectName: "bookmarkNote"
                    visible: entry.bookmarked
                    width: parent.width
                    rightPadding: 16
                    bottomPadding: 8
                    horizontalAlignment: Text.AlignRight
                    text: QuilloTexts.bookmarkNote
                    font: AppFonts.body(11)
                    color: Theme.gold
                }
                Rectangle {
                    visible: entry.bookmarked
                    width: parent.width
                    height: 1
                    color: Theme.cardBorder
                }
            }
        }

        ScanningCountRow {
            width: parent.width
            visible: root.showProgress && root.scanningMonth > 0
            label: QuilloTexts.monthLabel(root.scanningMonth)
        }

        Text {
            objectName: "noMonthsText"
            width: parent.width
            topPadding: 32
            visible: root.finished && root.periods.count === 0
            horizontalAlignment: Text.AlignHCenter
            text: ErrorTexts.noPhotosInYearText(root.year)
            font: AppFonts.body(15)
            color: Theme.brownText
        }
    }
}
