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

                SettingsSectionHeader { text: "データ" }
                SettingsCard {
                    SettingsRow {
                        objectName: "settingsPhotoCount"
                        divided: false
                        label: "写真"
                        value: root.settings.photoCount + " 枚"
                    }
                    SettingsRow {
                        objectName: "settingsMeaningCount"
                        label: "記憶"
                        value: root.settings.meaningCount + " 件"
                    }
                    SettingsRow {
                        objectName: "settingsPassedCount"
                        label: "また今度"
                        value: root.settings.passedCount + " 件"
                    }
                }
                Item { width: 1; height: 20 }
                SettingsSectionHeader { text: "データの保存先" }
                StorageNotice { width: parent.width }
            }

            Column {
                objectName: "settingsOperationsGroup"
                width: root.columnWidth

                SettingsSectionHeader { text: "操作" }
                SettingsCard {
                    SettingsRow {
                        objectName: "settingsDetailLayout"
                        divided: false
                        label: "本の中の見た目"
                        value: root.settings.defaultLayoutLabel
                        trailingIcon: "chevron_right"
                        onActivated: root.chooseLayout()
                    }
                    SettingsRow {
                        objectName: "settingsReplayOnboarding"
                        label: "はじめの案内をもう一度見る"
                        trailingIcon: "chevron_right"
                        onActivated: Router.push("/onboarding/replay")
                    }
                    SettingsRow {
                        objectName: "settingsClearImageCache"
                        label: "画像キャッシュを削除"
                        trailingIcon: "chevron_right"
                        onActivated: root.settings.clearImageCache()
                    }
                    SettingsRow {
                        objectName: "settingsExport"
                        label: "データをエクスポート"
                        trailingIcon: "chevron_right"
                        onActivated: root.settings.exportData()
                    }
                    SettingsRow {
                        objectName: "settingsRelink"
                        label: "写真の置き場所を直す"
                        trailingIcon: "chevron_right"
                        onActivated: root.settings.chooseRelinkFolder()
                    }
                    SettingsRow {
                        objectName: "settingsPrivacyPolicy"
                        label: "プライバシーポリシー"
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
            text: "バージョン " + root.settings.appVersion
            font: AppFonts.body(AppDimensions.captionTextSize)
            color: Theme.mutedText
        }
    }
}
