import QtQuick
import Velmora

// The narrow introduction: the same parts with smaller measures.
OnboardingScaffold {
    objectName: "onboardingMobile"

    skipTextSize: 14
    skipTop: 12
    skipRight: 16
    dotsGap: 16
    rowSideMargin: 16
    rowBottomMargin: 24
    slotWidth: 96
    buttonTextSize: 15
    backPaddingX: 20
    mainPaddingX: 40
    buttonPaddingY: 14
    startRadius: 14
    startMinHeight: 52
}
