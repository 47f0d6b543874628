import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import Velmora

// One photo of a session with its actions: header, photo, moods, bottom bar.
FocusScope {
    id: root
    objectName: "quilloPhotoStage"

    required property QuilloSessionController session
    // Fixed when the stage is made, so a stage that is leaving keeps its photo.
    property quilloSessionPhoto photo
    readonly property bool isCurrent: photo.identity === session.currentPhoto.identity
    readonly property int decision: isCurrent ? session.decision : QuilloSessionController.Undecided
    readonly property bool busy: session.busy
    // A written photo whose words carry a mood shows no mood row.
    readonly property bool moodRowShown: !(decision === QuilloSessionController.Written && session.writtenHasMood)
    // Replaced by the next photo's stage and fading out: only the photo goes
    // with it, so the two stages never show two bars and two rows of moods.
    readonly property bool leaving: StackView.status === StackView.Deactivating
    signal closeRequested()

    // A panel over the session keeps the keys while it is open.
    property bool panelOpen: false

    function takeFocus() {
        if (root.panelOpen)
            root.focus = true
        else
            root.forceActiveFocus()
    }
    LaterCall {
        id: focusLater
        onTriggered: root.takeFocus()
    }
    Component.onCompleted: focusLater.request()

    Keys.onPressed: event => {
        if (!root.isCurrent)
            return
        switch (event.key) {
        case Qt.Key_Space:
            root.session.pressSpace()
            event.accepted = true
            break
        case Qt.Key_Return:
        case Qt.Key_Enter:
            // Ctrl+Enter is the editor's save: a second press that arrives
            // after the editor closed must not open it on the next photo.
            if (!(event.modifiers & (Qt.ControlModifier | Qt.MetaModifier)))
                root.session.pressEnter()
            event.accepted = true
            break
        case Qt.Key_Escape:
            root.closeRequested()
            event.accepted = true
            break
        case Qt.Key_Left:
            if (!root.busy)
                root.session.retreatCurrent()
            event.accepted = true
            break
        case Qt.Key_Right:
            if (!root.busy)
                root.session.advanceCurrent()
            event.accepted = true
            break
        }
    }

    // Header: back, position and progress, help.
    Item {
        id: header
        width: parent.width
        height: 52

        AppIconButton {
            objectName: "quilloBackButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_back"
            accessibleName: QuilloTexts.close
            enabled: !root.busy
            onClicked: root.closeRequested()
            HoverHandler { id: backHover }
            ToolTip.visible: backHover.hovered
            ToolTip.text: QuilloTexts.closeTip
        }
        Column {
            anchors.centerIn: parent
            width: parent.width * 0.35
            spacing: 6
            Text {
                objectName: "quilloPositionText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: (root.session.index + 1) + " / " + root.session.count
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font: AppFonts.body(14, 600)
                color: Theme.brownText
            }
            Rectangle {
                width: parent.width
                height: 3
                radius: 1.5
                color: Theme.outlineVariant
                Rectangle {
                    width: parent.width * QuilloStageGeometry.progress(root.session.index, root.session.count)
                    height: parent.height
                    radius: parent.radius
                    color: Theme.primary
                    Behavior on width { NumberAnimation { duration: Theme.progressMs; easing.type: Easing.OutCubic } }
                }
            }
        }
        FeatureHelpButton {
            objectName: "quilloHelpButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconSize: 22
            onActivated: AppModals.showFeatureHelpSheet(HelpTexts.quilloDesktop, root)
        }
    }

    readonly property real panelAspect: QuilloStageGeometry.aspectOf(photo.width, photo.height)

    QuilloPhotoPanel {
        id: panel
        anchors.top: header.bottom
        anchors.topMargin: 8
        // By the row's own rule, not its visibility: a stage the stack has hidden
        // would otherwise grow its photo and decode it again on its way out.
        anchors.bottom: root.moodRowShown ? moodRow.top : bottomBar.top
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: QuilloStageGeometry.panelMaxWidth(root.panelAspect, root.width - 64)
        photo: root.photo
        windowWidth: root.width
        moodKey: root.isCurrent && root.session.reacted ? root.session.moodKey : ""
        pulse: root.isCurrent && root.session.reactionFeedbackVisible
    }

    // The next photos decode once this one is shown, sized for the panel at
    // its largest (the mood row hidden); a smaller ask is scaled from it.
    QuilloPhotoPrefetch {
        session: root.session
        active: root.isCurrent && !root.leaving && panel.settled
        room: Qt.size(root.width - 64, bottomBar.y - panel.anchors.bottomMargin - header.height - panel.anchors.topMargin)
        dateReserve: panel.dateReserve
        devicePixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    }

    HelpHighlightable {
        id: moodRow
        target: "quilloMoodRow"
        anchors.bottom: bottomBar.top
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width - 48, 720)
        height: moodChips.implicitHeight
        visible: root.moodRowShown
        // Hidden without giving up its room, so the leaving photo keeps its size.
        opacity: root.leaving ? 0 : 1

        MoodReactionRow {
            id: moodChips
            width: parent.width
            selectedMood: root.isCurrent && root.session.reacted ? root.session.moodKey : ""
            enabled: !root.busy
            onReact: moodKey => root.session.reactToCurrent(moodKey)
        }
    }

    component KeyedButton: Row {
        id: keyed
        property alias text: button.text
        property alias variant: button.variant
        property string keyLabel: ""
        signal clicked()
        spacing: 6
        AppButton {
            id: button
            enabled: keyed.enabled
            onClicked: keyed.clicked()
        }
        KeyHintBadge {
            anchors.verticalCenter: parent.verticalCenter
            label: keyed.keyLabel
        }
    }

    Item {
        id: bottomBar
        objectName: "quilloBottomBar"
        visible: !root.leaving
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(560, root.width - 48)
        height: 48

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.outlineVariant
        }
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 2
            spacing: 20
            visible: root.decision !== QuilloSessionController.Written

            HelpHighlightable {
                target: "quilloDesktopPassButton"
                visible: root.decision === QuilloSessionController.Undecided
                width: passButton.implicitWidth
                height: passButton.implicitHeight
                KeyedButton {
                    id: passButton
                    objectName: "quilloPassButton"
                    text: QuilloTexts.pass
                    variant: "outlined"
                    keyLabel: "Space"
                    enabled: !root.busy
                    onClicked: root.session.passCurrent()
                }
            }
            HelpHighlightable {
                target: "quilloDesktopNextButton"
                visible: root.decision === QuilloSessionController.Reacted
                width: nextButton.implicitWidth
                height: nextButton.implicitHeight
                KeyedButton {
                    id: nextButton
                    objectName: "quilloNextButton"
                    text: QuilloTexts.next
                    variant: "outlined"
                    keyLabel: "Space"
                    enabled: !root.busy && root.session.canAdvance
                    onClicked: root.session.advanceCurrent()
                }
            }
            HelpHighlightable {
                target: "quilloDesktopWriteButton"
                width: writeButton.implicitWidth
                height: writeButton.implicitHeight
                KeyedButton {
                    id: writeButton
                    objectName: "quilloWriteButton"
                    text: QuilloTexts.write
                    keyLabel: "Enter"
                    enabled: !root.busy
                    onClicked: root.session.openAddMeaning()
                }
            }
        }
        Row {
            objectName: "quilloWrittenLabel"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 2
            spacing: 6
            visible: root.decision === QuilloSessionController.Written
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                sourceSize.width: 40
                sourceSize.height: 40
                source: Theme.icon("menu_book", Theme.brownText)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: QuilloTexts.written
                font: AppFonts.body(14, 600)
                color: Theme.brownText
            }
        }
    }
}
