import QtQuick
import Velmora

// Dotted paper: dots of radius 1 on a 14-pixel grid from (7, 7). Painted once
// per size, so it stays cheap behind a long scroll.
Canvas {
    id: root
    property color dotColor: Theme.detailDot
    renderStrategy: Canvas.Immediate
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onDotColorChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.clearRect(0, 0, width, height)
        ctx.fillStyle = root.dotColor
        ctx.beginPath()
        for (let y = 7; y < height; y += 14) {
            for (let x = 7; x < width; x += 14) {
                ctx.moveTo(x + 1, y)
                ctx.arc(x, y, 1, 0, 2 * Math.PI)
            }
        }
        ctx.fill()
    }
}
