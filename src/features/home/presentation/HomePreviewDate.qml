import QtQuick
import Velmora

// The date of the latest meaning over its photo, on one line.
Text {
    objectName: "homePreviewDate"
    font: AppFonts.letter(AppDimensions.memoryTextSize, 500)
    color: Theme.wash(0.9)
    // A dark copy one pixel below keeps the date readable on light photos.
    style: Text.Raised
    styleColor: Theme.helpBarrier
    maximumLineCount: 1
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
}
