pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// The words of a page in the letter look: the first meaning, then the later
// ones under a separator, then the line to continue. `hero` shows a page whose
// only meaning is a stamp as one large stamp instead.
Column {
    id: root
    property detailPage page
    property real spacing: DetailLayoutRules.letterLineSpacing(AppDimensions.letterTextSize, AppFonts.textScale)
    property bool hero: false
    property real heroHeight: 400
    property bool showContinuation: true
    property string continuationHelpTarget: ""
    signal addMeaningRequested()

    readonly property var meanings: page.meanings
    readonly property var primary: meanings.length > 0 ? meanings[0] : null

    // The mood-only hero.
    Item {
        id: heroBlock
        visible: root.hero && root.primary !== null
        objectName: visible ? "detailMeaning_" + root.primary.id : ""
        width: root.width
        height: visible ? heroDate.height + heroStamp.height : 0
        readonly property real stampSize: DetailLayoutRules.letterHeroStampSize(root.width, root.heroHeight, root.spacing)
        Rectangle {
            anchors.fill: parent
            visible: root.primary !== null && root.primary.highlighted
            color: Theme.gold
            opacity: 0.05
        }
        Text {
            id: heroDate
            width: parent.width
            height: root.spacing
            verticalAlignment: Text.AlignBottom
            bottomPadding: root.spacing * 0.18
            text: root.primary ? root.primary.dateJP : ""
            color: Theme.detailDateInk
            font: AppFonts.body(AppDimensions.shelfCaptionSize)
        }
        MoodStamp {
            id: heroStamp
            objectName: "detailHeroStamp"
            y: heroDate.height
            width: parent.width
            moodKey: root.primary ? root.primary.mood : ""
            boxHeight: heroBlock.stampSize
            alignX: 0.5
        }
    }

    // Nothing written yet.
    Text {
        visible: !root.hero && root.primary === null
        width: root.width
        height: 2 * root.spacing
        topPadding: root.spacing
        lineHeightMode: Text.FixedHeight
        lineHeight: root.spacing
        text: DetailTexts.notWrittenYet
        color: Theme.mutedText
        font: AppFonts.letter(AppDimensions.letterTextSize, 400, true)
    }

    Repeater {
        model: root.hero ? [] : root.meanings
        Column {
            id: entry
            required property detailMeaning modelData
            required property int index
            width: root.width
            Text {
                visible: entry.index === 1
                width: parent.width
                height: visible ? root.spacing : 0
                horizontalAlignment: Text.AlignHCenter
                lineHeightMode: Text.FixedHeight
                lineHeight: root.spacing
                text: DetailTexts.layeredMemories
                color: Theme.mutedText
                font: AppFonts.letter(AppDimensions.shelfCaptionSize)
            }
            DiaryEntry {
                width: parent.width
                height: implicitHeight
                meaning: entry.modelData
                spacing: root.spacing
                dateText: DetailTexts.entryDate(entry.index, meaning.dateJP)
            }
        }
    }

    ContinuationEntry {
        helpTarget: root.continuationHelpTarget
        visible: root.showContinuation
        spacing: root.spacing
        onActivated: root.addMeaningRequested()
    }
}
