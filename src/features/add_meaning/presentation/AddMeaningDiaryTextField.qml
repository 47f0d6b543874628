pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The words of a meaning: one line at first, growing with every laid-out
// line (wrapped ones too) so what is written stays in sight; the first line
// break turns it into a full-height ruled diary page, and it stays one.
// Past the room it has, the words scroll and the cursor stays in view. Hints
// take turns while it is empty. The editor's save chord is handed to
// `keyHandler` before the field sees it, except while an input method is
// composing.
Item {
    id: root
    objectName: "addMeaningDiaryTextField"

    required property AddMeaningDraft draft
    // function(event) → true when it consumed the event
    property var keyHandler: null
    readonly property alias textArea: area
    readonly property alias flickable: flick
    readonly property bool diaryMode: root.draft.diaryMode

    readonly property var hints: AddMeaningTexts.hints
    property int hintIndex: 0
    property bool textEmpty: true

    readonly property real verticalMargin: 28
    readonly property font bodyFont: AppFonts.body(AppDimensions.letterTextSize)
    // The distance between two lines of the field: what the text engine gives
    // a line holding both Japanese and Latin letters (their faces differ in
    // height), not the font's nominal spacing. Every line of the field is
    // made this high, so the ruling meets each one.
    readonly property real lineSpacing: {
        probe.contentHeight // re-read when the font changes
        const step = probe.length >= 7 ? Math.ceil((probe.positionToRectangle(6).y - probe.positionToRectangle(0).y) / 2) : 0
        return step > 0 ? step : Math.ceil(metrics.lineSpacing)
    }
    readonly property real oneLineHeight: root.lineSpacing + 27
    // With little room the margins give way first, so the box never leaves
    // this item (and never reaches the save button below it).
    readonly property real boxTop: Math.max(0, Math.min(root.verticalMargin, (root.height - root.oneLineHeight) / 2))
    readonly property real fullHeight: Math.max(0, root.height - 2 * root.boxTop)
    // One line per laid-out line, up to the full height; then the words scroll.
    readonly property int laidOutLines: Math.max(1, area.lineCount)
    // (Never below one line, also before this item has its size: the box
    // opens at one line and does not grow into it.)
    readonly property real grownHeight: Math.min(root.lineSpacing * root.laidOutLines + 27,
                                                 Math.max(root.fullHeight, root.oneLineHeight))
    // The height the box moves towards. Growing animates; less room (a stamp
    // arriving above, a smaller window) cuts the box at once, so it never
    // reaches under the save button while an animation catches up.
    property real wantedHeight: root.diaryMode ? root.fullHeight : root.grownHeight
    Behavior on wantedHeight { NumberAnimation { duration: Theme.diaryMorphMs; easing.type: Easing.InOutCubic } }

    function focusField() {
        area.forceActiveFocus()
    }

    FontMetrics {
        id: metrics
        font: root.bodyFont
    }
    TextEdit {
        id: probe
        visible: false
        font: root.bodyFont
        textFormat: TextEdit.PlainText
        text: AddMeaningTexts.lineProbe
    }
    EvenLinePitch {
        document: area.textDocument
        lineHeight: root.lineSpacing
    }

    Timer {
        objectName: "hintTimer"
        interval: Theme.hintCycleMs
        repeat: true
        running: true
        onTriggered: root.hintIndex = (root.hintIndex + 1) % 8
    }

    Rectangle {
        id: box
        objectName: "addMeaningTextBox"
        y: root.boxTop
        width: root.width
        height: Math.min(root.wantedHeight, root.fullHeight)
        radius: 12
        border.width: 1
        border.color: root.diaryMode ? Theme.diaryBorder : Theme.outline
        color: root.diaryMode ? Theme.diaryPaper : Theme.diaryPaperClear
        Behavior on border.color { ColorAnimation { duration: Theme.diaryMorphMs } }
        Behavior on color { ColorAnimation { duration: Theme.diaryMorphMs } }

        Item {
            id: ruling
            objectName: "addMeaningRuledLines"
            anchors.fill: parent
            opacity: root.diaryMode ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: Theme.ruledLinesFadeMs } }
            // Each line at a whole multiple of the text's line step below the
            // first, moving with the words when they scroll. One pixel high
            // at 80 % of the ink: a thinner bar is skipped by the rasteriser
            // whenever it misses a pixel centre.
            readonly property real firstLine: root.lineSpacing + 12
            readonly property real scrolled: root.lineSpacing > 0 ? flick.contentY % root.lineSpacing : 0
            Repeater {
                model: root.lineSpacing > 0 ? Math.max(0, Math.ceil((box.height - 20 - ruling.firstLine) / root.lineSpacing) + 1) : 0
                delegate: Rectangle {
                    required property int index
                    readonly property real lineY: ruling.firstLine + index * root.lineSpacing - ruling.scrolled
                    objectName: "addMeaningRuledLine"
                    x: 12
                    y: lineY
                    visible: lineY < box.height - 20
                    width: ruling.width - 24
                    height: 1
                    color: Theme.diaryRule
                    opacity: 0.45 * 0.8
                }
            }
        }

        // Two layers so the next hint fades in over the last.
        Item {
            id: hintLayer
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: root.diaryMode ? 12 : 14
            opacity: root.textEmpty ? 1 : 0
            visible: opacity > 0
            enabled: false
            Behavior on opacity { NumberAnimation { duration: Theme.hintFadeMs } }
            Repeater {
                model: 8
                delegate: Text {
                    required property int index
                    objectName: "addMeaningHint" + index
                    width: hintLayer.width
                    text: root.hints[index]
                    font: AppFonts.letter(AppDimensions.letterTextSize)
                    color: Theme.captionText
                    elide: Text.ElideRight
                    opacity: index === root.hintIndex ? 1 : 0
                    Accessible.ignored: true
                    Behavior on opacity { NumberAnimation { duration: Theme.hintSwapMs } }
                }
            }
        }

        Flickable {
            id: flick
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            // A growing box shows the lines that scrolled away while it was smaller.
            onHeightChanged: returnToBounds()
            TextArea.flickable: TextArea {
                id: area
                objectName: "addMeaningTextArea"
                focus: true
                textFormat: TextEdit.PlainText
                font: root.bodyFont
                color: Theme.darkText
                wrapMode: TextEdit.Wrap
                leftPadding: 12
                rightPadding: 12
                topPadding: root.diaryMode ? 12 : 13
                bottomPadding: 12
                verticalAlignment: root.diaryMode ? TextEdit.AlignTop : TextEdit.AlignVCenter
                cursorDelegate: Rectangle {
                    width: 2
                    color: Theme.primary
                    visible: area.cursorVisible
                }
                selectByMouse: true
                persistentSelection: true
                background: null
                Accessible.name: AddMeaningTexts.fieldName
                Keys.priority: Keys.BeforeItem
                Keys.onPressed: event => {
                    // A chord pressed mid-composition belongs to the input method.
                    if (area.inputMethodComposing || !root.keyHandler)
                        return
                    root.keyHandler(event)
                }
                onTextChanged: {
                    root.textEmpty = area.text.trim().length === 0
                    root.draft.onBodyChanged(area.text)
                }
            }
        }
    }

    Text {
        objectName: "addMeaningBodyError"
        anchors.top: box.bottom
        anchors.topMargin: 4
        x: 12
        width: root.width - 24
        visible: text !== ""
        text: root.draft.bodyError
        font: AppFonts.body(12)
        color: Theme.error
        wrapMode: Text.Wrap
    }
}
