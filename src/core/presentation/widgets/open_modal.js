.pragma library

// The one way a modal panel is opened: makes a PlatformModal from
// `modalComponent` on `context` with `properties` (the panel's own, plus
// `builder` or `builderUrl` and `contentProperties` for what it shows), opens
// it and answers a Promise of the value it was closed with (undefined when
// dismissed or when it could not be made). `whileOpen(modal)`, when given, runs
// before it opens, e.g. to bind a property to the window.
function openModal(modalComponent, context, properties, whileOpen) {
    return new Promise(resolve => {
        const modal = modalComponent ? modalComponent.createObject(context, properties) : null
        if (!modal) {
            resolve(undefined)
            return
        }
        if (whileOpen)
            whileOpen(modal)
        modal.finished.connect(value => {
            resolve(value)
            modal.destroy()
        })
        modal.open()
    })
}
