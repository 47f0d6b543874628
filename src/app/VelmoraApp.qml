import QtQuick
import Velmora

// The top-level component handed to the window: only the root.
AppRoot {
    anchors.fill: parent
}
