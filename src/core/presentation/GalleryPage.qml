import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Every shared component in its states on one page.
Page {
    id: root
    objectName: "galleryPage"

    property var route: ({})

    background: Rectangle { color: Theme.pageBackground }
    header: RouteAppBar {
        title: GalleryTexts.title
        actions: [
            FeatureHelpButton {
                objectName: "galleryHelp"
                iconSize: 20
                onActivated: AppModals.showFeatureHelpSheet(HelpTexts.home, root)
            }
        ]
    }

    component Caption: Text {
        font: AppFonts.body(11)
        color: Theme.mutedText
    }

    component Tile: Column {
        property string caption: ""
        spacing: 4
        Caption { text: parent.caption }
    }

    component FakePhoto: Rectangle {
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#8FA9B8" }
            GradientStop { position: 0.6; color: "#C9B48E" }
            GradientStop { position: 1; color: "#B07A5A" }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: flow.implicitHeight + 32
        clip: true

        Flow {
            id: flow
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 10

            Tile {
                caption: GalleryTexts.buttons
                Row {
                    spacing: 8
                    AppButton { text: CommonTexts.retry }
                    AppButton { variant: "outlined"; iconName: "refresh"; text: CommonTexts.reload; textSize: 12 }
                    AppButton { variant: "text"; text: GalleryTexts.cancelSample }
                    AppButton { text: GalleryTexts.disabledSample; enabled: false }
                }
            }
            Tile {
                caption: GalleryTexts.helpAndKeys
                Row {
                    spacing: 8
                    FeatureHelpButton { iconSize: 24 }
                    AppIconButton { iconName: "close"; accessibleName: CommonTexts.close }
                    KeyHintBadge { label: "Enter"; anchors.verticalCenter: parent.verticalCenter }
                    Rectangle {
                        width: badge.implicitWidth + 16; height: 36; radius: 8; color: Theme.darkText
                        KeyHintBadge { id: badge; anchors.centerIn: parent; label: "Space"; darkSurface: true }
                    }
                }
            }
            Tile {
                caption: GalleryTexts.notifications
                Row {
                    spacing: 8
                    NotificationBubble { message: GalleryTexts.savedSample; maxWidth: 300 }
                    NotificationBubble { message: GalleryTexts.saveFailedSample; isError: true; maxWidth: 300 }
                }
            }
            Tile {
                caption: GalleryTexts.helpCards
                Row {
                    spacing: 8
                    HelpHighlightable {
                        target: "homeQuilloButton"
                        width: 180
                        height: card1.implicitHeight
                        HelpCard {
                            id: card1
                            width: 180
                            section: HelpTexts.home.sections[0]
                        }
                    }
                    HelpCard {
                        width: 180
                        // The last card, the storage notice, points at no control.
                        section: HelpTexts.quilloDesktop.sections[HelpTexts.quilloDesktop.sections.length - 1]
                    }
                }
            }
            Tile {
                caption: GalleryTexts.loadError
                Rectangle {
                    width: 260; height: 110; color: "transparent"; border.color: Theme.cardBorder; radius: 8
                    LoadErrorView { anchors.fill: parent; padding: 12 }
                }
            }
            Tile {
                caption: GalleryTexts.savedCard
                Item {
                    width: saved.width * 0.5; height: saved.height * 0.5
                    SavedMemoryCard { id: saved; message: GalleryTexts.savedCardSample; scale: 0.5; transformOrigin: Item.TopLeft }
                }
            }
            Tile {
                caption: GalleryTexts.moodChips
                Row {
                    spacing: 0
                    Repeater {
                        model: MoodStamps.options
                        MoodStampChip {
                            required property moodOption modelData
                            required property int index
                            moodKey: modelData.key
                            selected: index === 2 || index === 6
                        }
                    }
                }
            }
            Tile {
                caption: GalleryTexts.crayonStamps
                Row {
                    spacing: 6
                    CrayonMoodStamp { moodKey: "like"; width: 135; height: 90; backdrop: 1 }
                    CrayonMoodStamp { moodKey: "nostalgic"; width: 135; height: 90; backdrop: 0.4 }
                    CrayonMoodStamp { moodKey: "tired"; width: 135; height: 90 }
                    CrayonMoodStamp { moodKey: "unknown"; width: 135; height: 90 }
                }
            }
            Tile {
                caption: GalleryTexts.landedStamp
                Item {
                    width: 250; height: 150
                    FakePhoto { id: restPhoto; x: 60; width: 170; height: 95 }
                    MoodStampMotion {
                        x: restPhoto.x; y: restPhoto.y
                        width: restPhoto.width; height: restPhoto.height
                        moodKey: "happy"; identity: "gallery"; animate: false
                        photoWidth: restPhoto.width; photoHeight: restPhoto.height
                        sideRoom: 60; verticalRoom: 40
                    }
                }
            }
            Tile {
                caption: GalleryTexts.missingPhoto
                Row {
                    spacing: 8
                    MissingPhotoView { width: 90; height: 90 }
                    MissingPhotoView { width: 140; height: 100; cause: "unreadable" }
                    MissingPhotoView { width: 240; height: 150; reloadable: true }
                    MissingPhotoView { width: 240; height: 150; restricted: true }
                }
            }
            Tile {
                caption: GalleryTexts.photoFrames
                Row {
                    spacing: 8
                    PhotoDisplayFrame { frameWidth: 180; aspectRatio: 3; maxHeight: 90; minHeight: 60; cornerRadius: 12; FakePhoto { anchors.fill: parent } }
                    PhotoDisplayFrame { frameHeight: 95; aspectRatio: 0.75; cornerRadius: 8; FakePhoto { anchors.fill: parent } }
                    AppPhotoImage { width: 95; height: 95; source: PhotoValues.source("library-only", "") }
                }
            }
            Tile {
                caption: GalleryTexts.bookSurfaces
                Row {
                    spacing: 8
                    BookSkinSurface { kind: "shelf"; width: 150; height: 24; colorTop: "#B88A5E"; anchors.bottom: parent.bottom }
                    BookSkinSurface { kind: "spine"; width: 34; height: 95; colorTop: "#C97B63"; colorBottom: "#A85E4A" }
                    BookSkinSurface { kind: "spine"; width: 34; height: 95; colorTop: "#7D9AAE" }
                    BookSkinSurface { kind: "emptySpine"; width: 34; height: 95; colorTop: "#E8DCCD" }
                    BookSkinSurface {
                        kind: "cover"; width: 100; height: 95; colorTop: "#D9C3A0"; colorBottom: "#C9AE86"
                        BookSkinBinding { width: 7; height: parent.height; color: "#A0805A" }
                    }
                }
            }
            Tile {
                caption: GalleryTexts.shelfHeadings
                Row {
                    spacing: 12
                    Column {
                        spacing: 6
                        ShelfYearLabel { year: 2024; fontSize: 18 }
                        ShelfSectionLabel { text: GalleryTexts.moodShelfSample; fontSize: 16 }
                        TapRipple {
                            borderRadius: 10
                            Rectangle { width: 150; height: 40; radius: 10; color: Theme.wash(0.6)
                                Text { anchors.centerIn: parent; text: GalleryTexts.pressSample; font: AppFonts.body(13); color: Theme.brownText } }
                        }
                    }
                    YearJumpShelf {
                        width: 380; height: 130
                        years: [2025, 2024, 2023]
                        topPadding: 8
                        sidePadding: 12
                        sectionDelegate: Component {
                            Column {
                                property int year
                                spacing: 4
                                ShelfYearLabel { year: parent.year; fontSize: 16 }
                                BookSkinSurface { kind: "shelf"; width: 200; height: 16; colorTop: "#B88A5E" }
                            }
                        }
                    }
                }
            }
        }
    }
}
