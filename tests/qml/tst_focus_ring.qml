import QtQuick
import QtTest
import Velmora

TestCase {
    id: testCase
    name: "FocusRing"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: scene
        Column {
            property int backs: 0
            property int saves: 0
            readonly property alias back: back
            readonly property alias save: save
            readonly property alias close: close
            spacing: 12
            AppIconButton { id: back; iconName: "arrow_back"; accessibleName: "戻る"; onClicked: parent.backs++ }
            AppButton { id: save; text: "保存"; onClicked: parent.saves++ }
            AppIconButton { id: close; iconName: "close"; accessibleName: "閉じる" }
        }
    }

    function ring(control) {
        return findChild(control, "focusRing")
    }

    function test_tabShowsTheRingAndItsKeysActivate() {
        const s = createTemporaryObject(scene, testCase)
        s.back.forceActiveFocus()
        // Focus a screen gives itself is not the keyboard's: no ring.
        verify(s.back.activeFocus)
        verify(!ring(s.back).visible)

        keyClick(Qt.Key_Tab)
        verify(s.save.activeFocus)
        verify(ring(s.save).visible)
        verify(!ring(s.back).visible)
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        verify(s.back.activeFocus)
        verify(ring(s.back).visible)
        verify(!ring(s.save).visible)

        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Enter, Qt.KeypadModifier)
        compare(s.backs, 3)
        // Shortcuts with Enter belong to the screen, not the control.
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        compare(s.backs, 3)
    }

    function test_aButtonActsOncePerKey() {
        const s = createTemporaryObject(scene, testCase)
        s.back.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(s.save.activeFocus)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        compare(s.saves, 2)
    }

    function test_theRingGoesWithTheFocus() {
        const s = createTemporaryObject(scene, testCase)
        s.save.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(ring(s.close).visible)
        s.close.enabled = false
        verify(!s.close.activeFocus)
        verify(!ring(s.close).visible)
        // A disabled control is not reached by Tab.
        s.back.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        verify(!s.close.activeFocus)
    }
}
