import QtQuick
import Velmora

// One meaning in the letter look: a date line one ruled line high, then the
// words on the ruled lines, the mood stamp first on the first line.
Item {
    id: root
    property detailMeaning meaning
    property string dateText: meaning.dateJP
    property real spacing: DetailLayoutRules.letterLineSpacing(AppDimensions.letterTextSize, AppFonts.textScale)
    readonly property real bodySize: AppDimensions.letterTextSize
    // Inside a text line the stamp is already scaled with the text.
    readonly property real stampSize: 4 * bodySize * AppFonts.textScale
    readonly property bool hasText: meaning.text.length > 0
    readonly property bool stampOnly: !hasText && meaning.moodKnown
    readonly property bool inlineStamp: hasText && meaning.moodKnown
    readonly property real stampGap: 0.56 * bodySize * AppFonts.textScale

    objectName: "detailMeaning_" + meaning.id

    implicitHeight: dateLine.height + (stampOnly ? stampBlock.height : body.height)

    Rectangle {
        objectName: "entryHighlight"
        anchors.fill: parent
        visible: root.meaning.highlighted
        color: Theme.gold
        opacity: 0.05
    }

    Text {
        id: dateLine
        width: parent.width
        height: root.spacing
        verticalAlignment: Text.AlignBottom
        bottomPadding: root.spacing * 0.18
        text: root.dateText
        color: Theme.detailDateInk
        font: AppFonts.body(AppDimensions.shelfCaptionSize)
        elide: Text.ElideRight
    }

    // The first baseline of a line of this style on the line grid.
    Text {
        id: probe
        visible: false
        text: "綴"
        font: body.font
        lineHeightMode: Text.FixedHeight
        lineHeight: root.spacing
    }

    Text {
        id: body
        objectName: "diaryText"
        visible: !root.stampOnly
        y: dateLine.height
        width: parent.width
        // The first line leaves room for the stamp with ideographic spaces:
        // moving the laid-out line did not hold once the file is compiled.
        readonly property int lead: indent > 0 && em.advanceWidth > 0 ? Math.ceil(indent / em.advanceWidth) : 0
        text: root.hasText ? "\u3000".repeat(lead) + root.meaning.text : ""
        Accessible.name: root.meaning.text
        color: root.hasText ? Theme.detailInk : Theme.mutedText
        font: AppFonts.letter(root.bodySize, 400, !root.hasText)
        wrapMode: Text.Wrap
        lineHeightMode: Text.FixedHeight
        lineHeight: root.spacing
        // The stamp rests on the first baseline; the first line moves over
        // by its width and down so the stamp fits above the baseline.
        topPadding: root.inlineStamp ? Math.max(0, root.stampSize - probe.baselineOffset) : 0
        readonly property real indent: root.inlineStamp ? 1.5 * root.stampSize + root.stampGap : 0
        TextMetrics {
            id: em
            font: body.font
            text: "\u3000"
        }
    }

    MoodStampInline {
        visible: root.inlineStamp
        moodKey: root.meaning.mood
        size: root.stampSize
        x: 0
        y: body.y + body.topPadding + probe.baselineOffset - root.stampSize
    }

    MoodStamp {
        id: stampBlock
        visible: root.stampOnly
        y: dateLine.height
        width: parent.width
        moodKey: root.meaning.mood
        boxHeight: 4 * root.spacing
        alignX: 0.25
    }
}
