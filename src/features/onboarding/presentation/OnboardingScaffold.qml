import QtQuick
import Velmora

// Skip, pages, dots and the page buttons of the introduction; the wide and
// the narrow layout give it their measures. A focus scope: when a focused
// button goes (つぎへ on the closing page), the keys stay with the introduction.
FocusScope {
    id: root

    required property OnboardingFlow flow
    property real maxContentWidth: 1600
    property real skipTextSize: 16
    property real skipTop: 20
    property real skipRight: 28
    property real dotsGap: 20
    property real rowSideMargin: 40
    property real rowBottomMargin: 72
    property real slotWidth: 168
    property real buttonTextSize: 17
    property real backPaddingX: 36
    property real mainPaddingX: 64
    property real buttonPaddingY: 20
    property real startRadius: 12
    property real startMinHeight: 0

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    Item {
        id: content
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, root.maxContentWidth)
        height: parent.height

        OnboardingPager {
            id: pager
            flow: root.flow
            // The skip row sits above the pages.
            anchors.top: skip.bottom
            anchors.bottom: dots.top
            anchors.bottomMargin: 8
            width: parent.width
        }

        OnboardingDots {
            id: dots
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: buttonRow.top
            anchors.bottomMargin: root.dotsGap
            count: root.flow.pageCount
            current: root.flow.currentIndex
        }

        Item {
            id: buttonRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: root.rowSideMargin
            anchors.rightMargin: root.rowSideMargin
            anchors.bottomMargin: root.rowBottomMargin
            height: Math.max(back.implicitHeight, next.implicitHeight, start.implicitHeight)

            Item {
                id: backSlot
                width: root.slotWidth
                height: parent.height
                OnboardingButton {
                    id: back
                    objectName: "onboardingBackButton"
                    anchors.centerIn: parent
                    text: OnboardingTexts.back
                    textSize: root.buttonTextSize
                    textColor: Theme.mutedText
                    leftPadding: root.backPaddingX
                    rightPadding: root.backPaddingX
                    topPadding: root.buttonPaddingY
                    bottomPadding: root.buttonPaddingY
                    // Not there on the first page, but keeps its room.
                    opacity: root.flow.onFirstPage ? 0 : 1
                    enabled: !root.flow.onFirstPage
                    Behavior on opacity { NumberAnimation { duration: Theme.quickFadeMs } }
                    onClicked: root.flow.prevPage()
                }
            }
            Item {
                id: mainSlot
                anchors.left: backSlot.right
                anchors.right: parent.right
                anchors.rightMargin: root.slotWidth
                height: parent.height

                OnboardingButton {
                    id: next
                    objectName: "onboardingNextButton"
                    anchors.centerIn: parent
                    text: OnboardingTexts.next
                    textSize: root.buttonTextSize
                    textColor: Theme.brownText
                    leftPadding: root.mainPaddingX
                    rightPadding: root.mainPaddingX
                    topPadding: root.buttonPaddingY
                    bottomPadding: root.buttonPaddingY
                    opacity: root.flow.onClosingPage ? 0 : 1
                    visible: opacity > 0
                    enabled: !root.flow.onClosingPage
                    Behavior on opacity { NumberAnimation { duration: Theme.controlFadeMs } }
                    onClicked: root.flow.nextPage()
                }
                OnboardingButton {
                    id: start
                    objectName: "onboardingStartButton"
                    anchors.centerIn: parent
                    filled: true
                    text: OnboardingTexts.start
                    textSize: root.buttonTextSize
                    cornerRadius: root.startRadius
                    minHeight: root.startMinHeight
                    leftPadding: root.mainPaddingX
                    rightPadding: root.mainPaddingX
                    topPadding: root.buttonPaddingY
                    bottomPadding: root.buttonPaddingY
                    opacity: root.flow.onClosingPage ? 1 : 0
                    visible: opacity > 0
                    enabled: root.flow.onClosingPage && !root.flow.completing
                    Behavior on opacity { NumberAnimation { duration: Theme.controlFadeMs } }
                    onClicked: root.flow.complete()
                }
            }
        }

        Text {
            id: skip
            objectName: "onboardingSkipButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: root.skipTop
            anchors.rightMargin: root.skipRight
            text: OnboardingTexts.skip
            font: AppFonts.body(root.skipTextSize)
            color: Theme.mutedText
            padding: 8
            opacity: root.flow.onClosingPage ? 0 : 1
            enabled: !root.flow.onClosingPage && !root.flow.completing
            Behavior on opacity { NumberAnimation { duration: Theme.quickFadeMs } }
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: if (enabled) root.flow.complete()
            activeFocusOnTab: true

            FocusRing {
                onActivated: root.flow.complete()
            }

            MouseArea {
                anchors.fill: parent
                enabled: skip.enabled
                cursorShape: Qt.PointingHandCursor
                onClicked: root.flow.complete()
            }
        }
    }
}
