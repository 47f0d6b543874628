pragma Singleton
import QtQuick
import Velmora
import "widgets/open_modal.js" as Modal

// Opening modal panels, the help flow and the saved-memory card. Every
// function takes the calling item as its context.
QtObject {
    id: root

    // Opens a modal showing `builder` (a component, or the URL of a QML file);
    // resolves with the value it was closed with (undefined when dismissed).
    // Options: properties (given to what the builder makes; URL builders only),
    // backgroundColor, barrierColor, barrierLabel, desktopConstraints,
    // mobileBackgroundColor, mobileHeightFactor (both without effect on the
    // desktop), showDesktopCloseButton.
    function showPlatformModal(builder, context, options) {
        root.ensureComponents()
        const opts = options ?? {}
        const props = typeof builder === "string"
            ? { builderUrl: builder, contentProperties: opts.properties ?? {} }
            : { builder: builder }
        if (opts.backgroundColor !== undefined) props.backgroundColor = opts.backgroundColor
        if (opts.barrierColor !== undefined) props.barrierColor = opts.barrierColor
        if (opts.barrierLabel !== undefined) props.barrierLabel = opts.barrierLabel
        if (opts.showDesktopCloseButton !== undefined) props.showDesktopCloseButton = opts.showDesktopCloseButton
        const c = opts.desktopConstraints ?? {}
        props.desktopConstraints = {
            minWidth: c.minWidth ?? 0, maxWidth: c.maxWidth ?? 480,
            minHeight: c.minHeight ?? 0, maxHeight: c.maxHeight ?? Infinity
        }
        return Modal.openModal(root.modalComponent, context, props)
    }

    // Darkens everything around the control registered for `target` and waits
    // for the user: "notShown", "dismissed" or "actedOnTarget".
    function showHelpHighlight(context, target) {
        root.ensureComponents()
        return new Promise(resolve => {
            const item = HelpHighlightRegistry.resolve(target)
            const win = context && context.Window ? context.Window.window : null
            if (!item || !win) {
                resolve("notShown")
                return
            }
            root.scrollIntoView(item, win, () => {
                const again = HelpHighlightRegistry.resolve(target)
                if (!root.isShown(context) || !again || again.width <= 0 || again.height <= 0) {
                    resolve("notShown")
                    return
                }
                const p = again.mapToItem(null, 0, 0)
                const layer = root.highlightComponent.createObject(win.contentItem, {
                    width: win.contentItem.width, height: win.contentItem.height,
                    controlRect: Qt.rect(p.x, p.y, again.width, again.height)
                })
                layer.width = Qt.binding(() => win.contentItem.width)
                layer.height = Qt.binding(() => win.contentItem.height)
                layer.ended.connect(result => {
                    layer.visible = false
                    layer.destroy()
                    resolve(result)
                })
            })
        })
    }

    // The help flow: sheet, highlight, sheet again, until the sheet is closed,
    // the screen goes or the user used the highlighted control.
    function showFeatureHelpSheet(helpContent, context) {
        root.ensureComponents()
        return new Promise(resolve => {
            const flow = root.flowComponent.createObject(null)
            const sync = () => { flow.screenShown = root.isShown(context) }
            flow.openSheet.connect(() => {
                sync()
                if (!flow.screenShown) {
                    flow.sheetClosed("")
                    return
                }
                root.showPlatformModal(root.widgetUrl("FeatureHelpSheet"), context, {
                    properties: { helpContent: helpContent },
                    backgroundColor: Theme.sheetBackground,
                    barrierColor: Theme.helpBarrier,
                    barrierLabel: CommonTexts.closeHelp,
                    showDesktopCloseButton: true,
                    desktopConstraints: {
                        maxWidth: 480,
                        maxHeight: context.Window.window ? context.Window.window.height * 0.8 : Infinity
                    }
                }).then(target => {
                    sync()
                    flow.sheetClosed(target ?? "")
                })
            })
            flow.highlightRequested.connect(target => {
                root.showHelpHighlight(context, target).then(result => {
                    sync()
                    flow.highlightFinished(result)
                })
            })
            flow.finished.connect(() => {
                flow.destroy()
                resolve()
            })
            flow.start()
        })
    }

    // The saved-memory card through the top notification, for 2,200 ms.
    function showSavedMemoryCard(context, message) {
        root.ensureComponents()
        TopNotification.showContent(message, root.savedCardComponent)
    }

    function isShown(context) {
        return !!context && context.visible === true && !!context.Window && context.Window.window !== null
    }

    function flickableOf(item) {
        for (let p = item.parent; p; p = p.parent) {
            if (p.contentY !== undefined && p.contentHeight !== undefined && p.flicking !== undefined)
                return p
        }
        return null
    }

    function scrollIntoView(item, win, done) {
        const p = item.mapToItem(null, 0, 0)
        const inside = p.x >= 0 && p.y >= 0 && p.x + item.width <= win.width && p.y + item.height <= win.height
        const flick = inside ? null : root.flickableOf(item)
        if (!flick) {
            done()
            return
        }
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const to = HelpHighlightRegistry.centredScrollOffset(top, item.height, flick.height, flick.contentHeight)
        const anim = root.scrollComponent.createObject(flick, { target: flick, from: flick.contentY, to: to })
        anim.finished.connect(() => {
            anim.destroy()
            done()
        })
        anim.start()
    }

    // Loaded by URL when first used: declaring them inline would make this
    // singleton depend on the module that depends on it. Owned by this
    // singleton: a component held only by an object property is collected as
    // garbage, and the next panel would open empty.
    function widgetUrl(name) {
        return "qrc:/Velmora/core/presentation/widgets/" + name + ".qml"
    }
    function widget(name) {
        return Qt.createComponent(root.widgetUrl(name), Component.PreferSynchronous, root)
    }
    property Component modalComponent: null
    property Component highlightComponent: null
    property Component flowComponent: null
    property Component savedCardComponent: null
    property Component scrollComponent: null
    function ensureComponents() {
        if (modalComponent)
            return
        modalComponent = widget("PlatformModal")
        highlightComponent = widget("HelpHighlightLayer")
        flowComponent = widget("FeatureHelpFlowHost")
        savedCardComponent = widget("SavedMemoryCard")
        scrollComponent = widget("ScrollIntoViewAnimation")
    }
}
