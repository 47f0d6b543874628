import QtQuick
import Velmora

// A shelf heading for a year ("2024年").
ShelfSectionLabel {
    property int year: 0
    text: CommonTexts.yearLabel(year)
}
