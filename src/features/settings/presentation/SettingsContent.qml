pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora

// The loaded settings: the data group and the operations group, side by side
// from 900 wide, then account deletion (while signed in) and the version.
// Pulling the list down reloads it.
Flickable {
    id: root
    objectName: "settingsContent"

    required property SettingsPageModel settings
    signal chooseLayout()

    readonly property bool twoColumns: width >= 900
    readonly property real columnWidth: twoColumns ? (width - 48 - 40) / 2 : width - 48
    // How far the list is pulled past its top before letting go reloads it.
    readonly property real pullToReload: 72

    contentWidth: width
    contentHeight: body.height
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    onDraggingChanged: {
        if (!dragging && contentY < -pullToReload)
            settings.reload()
    }

    Column {
        id: body
        x: 24
        y: 0
        width: root.width - 48
        topPadding: 24 + 12
        bottomPadding: 16

        Flow {
            width: parent.width
            spacing: root.twoColumns ? 40 : 28

            Column {
                objectName: "settingsDataGroup"
                width: root.columnWidth

                SettingsSectionHeader { text: SettingsTexts.dataSection }
                SettingsCard {
                    SettingsRow {
                        objectName: "settingsPhotoCount"
                        divided: false
                        label: SettingsTexts.photosLabel
                        value: root.settings.photoCountText
                    }
                    SettingsRow {
                        objectName: "settingsMeaningCount"
                        label: SettingsTexts.meaningsLabel
                        value: root.settings.meaningCountText
                    }
                    SettingsRow {
                        objectName: "settingsPassedCount"
                        label: SettingsTexts.passedLabel
                        value: root.settings.passedCountText
                    }
                }
                Item { width: 1; height: 20 }
                SettingsSectionHeader { text: SettingsTexts.storageSection }
                StorageNotice { width: parent.width }
            }

            Column {
                objectName: "settingsOperationsGroup"
                width: root.columnWidth

                SettingsSectionHeader { text: SettingsTexts.operationsSection }
                SettingsCard {
                    SettingsRow {
                        objectName: "settingsDetailLayout"
                        divided: false
                        label: SettingsTexts.detailLayout
                        value: root.settings.defaultLayoutLabel
                        trailingIcon: "chevron_right"
                        onActivated: root.chooseLayout()
                    }
                    SettingsRow {
                        objectName: "settingsReplayOnboarding"
                        label: SettingsTexts.replayOnboarding
                        trailingIcon: "chevron_right"
                        onActivated: Router.push("/onboarding/replay")
                    }
                    SettingsRow {
                        objectName: "settingsClearImageCache"
                        label: SettingsTexts.clearImageCache
                        trailingIcon: "chevron_right"
                        onActivated: root.settings.clearImageCache()
                    }
                    SettingsRow {
                        objectName: "settingsExport"
                        label: SettingsTexts.exportData
                        trailingIcon: "chevron_right"
                        onActivated: root.settings.exportData()
                    }
                    SettingsRow {
                        objectName: "settingsRelink"
                        label: SettingsTexts.relinkPhotos
                        trailingIcon: "chevron_right"
                        onActivated: root.settings.chooseRelinkFolder()
                    }
                    SettingsRow {
                        objectName: "settingsPrivacyPolicy"
                        label: SettingsTexts.privacyPolicy
                        trailingIcon: "open_in_new"
                        onActivated: root.settings.openPrivacyPolicy()
                    }
                }
            }
        }

        SettingsDeleteAccountSection { context: root }

        Item { width: 1; height: 20 }
        Text {
            objectName: "settingsVersion"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.settings.versionText
            font: AppFonts.body(AppDimensions.captionTextSize)
            color: Theme.mutedText
        }
    }
}
