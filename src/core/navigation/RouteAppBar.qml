import QtQuick
import Velmora

// The top bar of a page on the route stack: back pops the page.
AppBar {
    showBack: Router.depth > 1
    onBackRequested: Router.pop()
}
