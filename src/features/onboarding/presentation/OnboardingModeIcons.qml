import QtQuick
import Velmora

// The picture of the page on choosing photos: the two ways, side by side.
PhotoDisplayFrame {
    id: root
    objectName: "onboardingModeIcons"

    aspectRatio: 11 / 6
    maxHeight: 560
    cornerRadius: 0

    Rectangle {
        anchors.fill: parent
        color: Theme.wash(0.35)
    }
    Item {
        id: area
        anchors.fill: parent
        // Equal room before, between and after the two icons.
        readonly property real gap: (width - folder.width - file.width) / 3

        OnboardingModeIcon {
            id: folder
            x: area.gap
            anchors.verticalCenter: parent.verticalCenter
            imageSource: "qrc:/Velmora/assets/UI/mode_desktop_folder.webp"
            label: OnboardingTexts.folderMode
        }
        OnboardingModeIcon {
            id: file
            x: 2 * area.gap + folder.width
            anchors.verticalCenter: parent.verticalCenter
            imageSource: "qrc:/Velmora/assets/UI/mode_desktop_file.webp"
            label: OnboardingTexts.singleMode
        }
    }
}
