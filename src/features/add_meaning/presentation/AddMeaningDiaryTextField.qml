pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The words of a meaning: one line at first; the first line break turns it
// into a full-height ruled diary page, and it stays one. Hints take turns
// while it is empty. The editor's save chord is handed to `keyHandler`
// before the field sees it, except while an input method is composing.
Item {
    id: root
    objectName: "addMeaningDiaryTextField"

    required property AddMeaningDraft draft
    // function(event) → true when it consumed the event
    property var keyHandler: null
    readonly property alias textArea: area
    readonly property bool diaryMode: root.draft.diaryMode

    readonly property var hints: ["ここすごく楽しかった", "一言でもいい", "またここに来たい", "この構図 お気に入り",
        "この後みんなで転んだ（笑）", "もうすこし引きで撮りたかった", "逆光がきれいだった", "今の気持ちでもいい"]
    property int hintIndex: 0
    property bool textEmpty: true

    readonly property real verticalMargin: 28
    readonly property font bodyFont: AppFonts.body(AppDimensions.letterTextSize)
    // The real distance between two lines of the field, so the ruling meets the text.
    readonly property real lineSpacing: metrics.lineSpacing
    readonly property real oneLineHeight: root.lineSpacing + 27
    readonly property real fullHeight: Math.max(root.oneLineHeight, root.height - 2 * root.verticalMargin)

    function focusField() {
        area.forceActiveFocus()
    }

    FontMetrics {
        id: metrics
        font: root.bodyFont
    }

    Timer {
        objectName: "hintTimer"
        interval: 3000
        repeat: true
        running: true
        onTriggered: root.hintIndex = (root.hintIndex + 1) % 8
    }

    Rectangle {
        id: box
        objectName: "addMeaningTextBox"
        y: root.verticalMargin
        width: root.width
        height: root.diaryMode ? root.fullHeight : root.oneLineHeight
        radius: 12
        border.width: 1
        border.color: root.diaryMode ? "#BB9A7C" : Theme.outline
        // Transparent in the same colour, so the change never passes through grey.
        color: root.diaryMode ? "#FFF9F0" : "#00FFF9F0"
        Behavior on height { NumberAnimation { duration: 800; easing.type: Easing.InOutCubic } }
        Behavior on border.color { ColorAnimation { duration: 800 } }
        Behavior on color { ColorAnimation { duration: 800 } }

        Item {
            id: ruling
            objectName: "addMeaningRuledLines"
            anchors.fill: parent
            opacity: root.diaryMode ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 400 } }
            Repeater {
                model: root.lineSpacing > 0 ? Math.max(0, Math.ceil((box.height - 20 - root.lineSpacing - 12) / root.lineSpacing)) : 0
                delegate: Rectangle {
                    required property int index
                    x: 12
                    y: root.lineSpacing + 12 + index * root.lineSpacing
                    width: ruling.width - 24
                    height: 0.8
                    color: "#D4BCA0"
                    opacity: 0.45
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
            Behavior on opacity { NumberAnimation { duration: 180 } }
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
                    Behavior on opacity { NumberAnimation { duration: 500 } }
                }
            }
        }

        Flickable {
            id: flick
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            TextArea.flickable: TextArea {
                id: area
                objectName: "addMeaningTextArea"
                focus: true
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
                Accessible.name: "綴る言葉の入力欄"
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
