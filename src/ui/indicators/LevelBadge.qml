import QtQuick
import Vz

// A student's level, in a ring of their belt's colour.
Rectangle {
    id: badge

    property color belt: Theme.ivory
    property alias label: number

    width: 64; height: width; radius: width / 2
    color: Theme.ink
    border { color: belt; width: badge.width * 0.085 }

    Heading { id: number; anchors.centerIn: parent; size: badge.width * 0.6 }
}
