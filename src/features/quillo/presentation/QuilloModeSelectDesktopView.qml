pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The desktop body of the mode selection: resume, folder, file, passed.
Item {
    id: root
    objectName: "quilloModeSelectDesktopView"

    required property QuilloModeSelectModel model
    signal resumeRequested()
    signal folderRequested()
    signal fileRequested()
    signal passedRequested()

    readonly property bool cardsEnabled: !root.model.picking

    // Holds the page's focus so Escape reaches it from any card; it is the
    // key of the app bar's back arrow.
    focus: true
    Keys.onEscapePressed: event => event.accepted = Router.pop()

    function startCards() {
        const cards = [resumeCard, folderCard, fileCard, passedCard]
        for (let i = 0; i < cards.length; ++i)
            cards[i].start()
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true

        Column {
            id: column
            width: Math.min(parent.width - 48, 560)
            x: (parent.width - width) / 2
            y: 24
            spacing: 12

            Text {
                text: QuilloTexts.modeSelectTitle
                font: AppFonts.title(AppDimensions.headlineSize, 600)
                color: Theme.darkText
            }
            Text {
                text: QuilloTexts.modeSelectLead
                font: AppFonts.body(AppDimensions.captionTextSize)
                color: Theme.captionText
            }
            Item { width: 1; height: 12 }

            BusyIndicator {
                objectName: "modeSelectLoading"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.model.loading
                running: visible
            }

            Column {
                id: cards
                width: parent.width
                spacing: 12
                visible: !root.model.loading
                onVisibleChanged: if (visible) root.startCards()
                Component.onCompleted: if (visible) root.startCards()

                QuilloModeCard {
                    id: resumeCard
                    objectName: "modeCardResume"
                    width: parent.width
                    visible: root.model.lastFolderPath !== ""
                    enabled: root.cardsEnabled
                    order: 0
                    picture: "assets/UI/mode_desktop_resume.webp"
                    title: QuilloTexts.resumeTitle
                    subtitle: root.model.resumeSubtitle
                    onActivated: root.resumeRequested()
                }
                QuilloModeCard {
                    id: folderCard
                    objectName: "modeCardFolder"
                    width: parent.width
                    enabled: root.cardsEnabled
                    order: resumeCard.visible ? 1 : 0
                    picture: "assets/UI/mode_desktop_folder.webp"
                    title: QuilloTexts.folderTitle
                    subtitle: QuilloTexts.folderSubtitle
                    onActivated: root.folderRequested()
                }
                QuilloModeCard {
                    id: fileCard
                    objectName: "modeCardFile"
                    width: parent.width
                    enabled: root.cardsEnabled
                    order: folderCard.order + 1
                    picture: "assets/UI/mode_desktop_file.webp"
                    title: QuilloTexts.fileTitle
                    subtitle: QuilloTexts.fileSubtitle
                    onActivated: root.fileRequested()
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.cardBorder
                }
                QuilloModeCard {
                    id: passedCard
                    objectName: "modeCardPassed"
                    width: parent.width
                    enabled: root.cardsEnabled
                    order: fileCard.order + 1
                    picture: "assets/UI/mode_desktop_passed.webp"
                    title: QuilloTexts.passedTitle
                    subtitle: QuilloTexts.passedSubtitle
                    onActivated: root.passedRequested()
                }
            }

            BusyIndicator {
                objectName: "modeSelectPicking"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.model.picking
                running: visible
            }
        }
    }
}
