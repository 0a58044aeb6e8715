import QtQuick
import Vz

// A part that most uses of a view never show. It is made the first time that it is visible, and kept, so that a
// screen's first frame makes only what it draws. Size, place and show it as the part itself; its one child is the part.
// Within the part, `item` is the loader's own, so a view whose root is named so names it otherwise.
Loader {
    id: part

    default property alias look: part.sourceComponent

    // Set once rather than bound: making the part may change whether it is visible (a countdown that finds its time
    // over hides its band), which a binding would see as a loop.
    active: false
    onVisibleChanged: if (visible) active = true
    Component.onCompleted: if (visible) active = true
}
