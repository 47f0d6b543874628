import QtQuick
import QtQuick.Controls.Basic
import Velmora

// Developer page: one page of an open book, full window, from made-up values.
// Query: sample ("one", "several", "long", "reaction", "missing", "empty"),
// layout ("album" or "letter"), reveal (a meaning id to scroll to), open
// ("sticky" opens the colour sheet for the first meaning). From 800 wide the
// desktop look, else the narrow one.
Page {
    id: root
    objectName: "detailPagesDevPage"

    property var route: ({})
    readonly property var query: route.query ?? {}
    readonly property string sample: query.sample ?? "one"
    readonly property string layout: query.layout === "album" ? "album" : "letter"
    readonly property detailPage page: DetailPageSamples.page(root.sample, root.layout)
    readonly property bool desktop: width >= 800
    property string lastAction: ""

    background: Rectangle { color: Theme.pageBackground }

    function chooseColour(meaningId, position) {
        DetailSheets.showStickyColorSheet(root, root.page.stickyColorOf(meaningId)).then(argb => {
            root.lastAction = argb === undefined ? "colour: closed" : "colour: " + argb.toString(16)
        })
    }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.layout === "album" ? (root.desktop ? desktopAlbum : narrowAlbum)
                                                 : (root.desktop ? desktopLetter : narrowLetter)
    }
    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onAddMeaningRequested() { root.lastAction = "append" }
        function onStickyColorRequested(meaningId, position) { root.chooseColour(meaningId, position) }
        function onPreviousRequested() { root.lastAction = "previous" }
        function onNextRequested() { root.lastAction = "next" }
    }
    // The page is given from out here, so the layouts name nothing outside.
    Binding {
        target: loader.item
        property: "page"
        value: root.page
        when: loader.item !== null
    }
    Component { id: desktopAlbum; DetailLayoutDesktopAlbum {} }
    Component { id: desktopLetter; DetailLayoutDesktopLetter {} }
    Component { id: narrowAlbum; DetailLayoutAlbum {} }
    Component { id: narrowLetter; DetailLayoutLetter {} }

    Text {
        objectName: "devLastAction"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4
        visible: root.lastAction !== ""
        text: root.lastAction
        color: Theme.mutedText
        font: AppFonts.body(11)
    }

    Timer {
        running: true
        interval: 300
        onTriggered: {
            if (root.query.reveal !== undefined && loader.item)
                loader.item.revealMeaning(parseInt(root.query.reveal))
            if (root.query.open === "sticky" && root.page.meaningCount > 0)
                root.chooseColour(root.page.meanings[0].id, 0)
        }
    }
}
