import QtQuick
import Velmora

// The last page: two lines of thanks that fade in whenever the page becomes
// current and vanish when it stops being current.
Item {
    id: root
    objectName: "onboardingClosingPage"

    property bool current: false

    function reset() {
        firstFade.stop()
        secondFade.stop()
        first.opacity = 0
        second.opacity = 0
    }
    function play() {
        reset()
        firstFade.start()
        secondFade.start()
    }

    onCurrentChanged: current ? play() : reset()
    Component.onCompleted: if (current) play()

    NumberAnimation {
        id: firstFade
        target: first
        property: "opacity"
        from: 0
        to: 1
        duration: Theme.closingFirstLineMs
        easing.type: Easing.InQuad
    }
    SequentialAnimation {
        id: secondFade
        PauseAnimation { duration: Theme.closingPauseMs }
        NumberAnimation {
            target: second
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.closingSecondLineMs
            easing.type: Easing.InQuad
        }
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 72, implicitWidth)
        spacing: 24

        Text {
            id: first
            objectName: "onboardingClosingFirst"
            anchors.horizontalCenter: parent.horizontalCenter
            opacity: 0
            text: LineTails.keep(OnboardingTexts.closingLead)
            font: AppFonts.body(AppDimensions.letterTextSize)
            color: Theme.darkText
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.round(font.pixelSize * 1.9)
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            id: second
            objectName: "onboardingClosingSecond"
            anchors.horizontalCenter: parent.horizontalCenter
            opacity: 0
            text: LineTails.keep(OnboardingTexts.closingWish)
            font: AppFonts.body(AppDimensions.letterTextSize)
            color: Theme.darkText
            lineHeightMode: Text.FixedHeight
            lineHeight: Math.round(font.pixelSize * 1.9)
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
