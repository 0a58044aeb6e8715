import QtQuick
import Vz

// The tick in the top right corner of the chosen tile.
Rectangle {
    anchors { right: parent.right; top: parent.top; margins: 10 }
    width: 56; height: 56; radius: 28
    color: Theme.accent

    Icon { anchors.centerIn: parent; name: "check"; size: 36; tint: Theme.ink }
}
