import QtQuick
import QtQuick.Controls.Basic
import Velmora

// A story page: the picture and its texts, side by side from 900 wide,
// stacked and centred below that. Stacked, the picture gives up height so
// the texts stay in sight; when even that does not fit, the page scrolls
// and a bar at the side says so.
Flickable {
    id: root

    required property onboardingPage page
    readonly property bool wide: width >= 900
    readonly property real sidePadding: 36
    readonly property real verticalPadding: 16

    contentWidth: width
    contentHeight: Math.max(height - 32, body.height) + 2 * verticalPadding
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    readonly property bool scrollable: contentHeight > height + 0.5

    ScrollIndicator.vertical: ScrollIndicator {
        objectName: "onboardingScrollIndicator"
        // Shown the whole time there is more below, not only while moving.
        active: root.scrollable
    }

    Item {
        id: body
        x: root.sidePadding
        y: root.verticalPadding + Math.max(0, (root.height - 32 - height) / 2)
        width: root.width - 2 * root.sidePadding
        height: root.wide ? Math.max(picture.height, texts.height) : picture.height + 32 + texts.height

        Item {
            id: picture
            // Stacked: the height left over by the texts, but never below 40 % of the page.
            readonly property real roomHeight: Math.max(root.height * 0.4, root.height - 2 * root.verticalPadding - 32 - texts.height)
            readonly property real areaWidth: root.wide ? (body.width - 48) * 3 / 5 : Math.min(body.width, roomHeight * 11 / 6)
            width: areaWidth
            height: loader.item ? (loader.item as Item).height : 0
            anchors.verticalCenter: root.wide ? parent.verticalCenter : undefined

            // The picture gets its values as bindings made here, so it names
            // nothing of this page.
            Loader {
                id: loader
                anchors.horizontalCenter: parent.horizontalCenter
                readonly property bool modes: root.page.kind === "modes"
                function load() {
                    const url = Qt.resolvedUrl(loader.modes ? "OnboardingModeIcons.qml" : "OnboardingIllustration.qml")
                    if (String(loader.source) === String(url))
                        return
                    const frame = { frameWidth: Qt.binding(() => picture.areaWidth) }
                    loader.setSource(url, loader.modes ? frame : Object.assign(frame, {
                        imageSource: Qt.binding(() => root.page.image),
                        zoom: Qt.binding(() => root.page.zoom),
                        zoomAlignX: Qt.binding(() => root.page.zoomAlignX),
                        zoomAlignY: Qt.binding(() => root.page.zoomAlignY)
                    }))
                }
                onModesChanged: loader.load()
                Component.onCompleted: loader.load()
            }
        }

        Column {
            id: texts
            x: root.wide ? picture.width + 48 : 0
            y: root.wide ? (parent.height - height) / 2 : picture.height + 32
            width: root.wide ? (body.width - 48) * 2 / 5 : body.width
            spacing: 24

            Text {
                objectName: "onboardingTitle"
                width: parent.width
                text: root.page.title
                font: AppFonts.title(AppDimensions.headlineSize, 700)
                color: Theme.darkText
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(font.pixelSize * 1.4)
                wrapMode: Text.Wrap
                horizontalAlignment: root.wide ? Text.AlignLeft : Text.AlignHCenter
            }
            Text {
                objectName: "onboardingBody"
                width: parent.width
                text: root.page.body
                font: AppFonts.body(AppDimensions.letterTextSize)
                color: Theme.brownText
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.round(font.pixelSize * 1.7)
                wrapMode: Text.Wrap
                horizontalAlignment: root.wide ? Text.AlignLeft : Text.AlignHCenter
            }
        }
    }
}
