import QtQuick
import Vz

// A framed place that darkens towards its foot, where the caption goes. Its children stand in it, cut off by the frame.
Item {
    id: tile

    default property alias content: scene.data
    property string place
    property color tone: Theme.line
    property alias greyed: scenery.greyed

    anchors.fill: parent

    Rectangle { anchors { fill: parent; topMargin: 10; bottomMargin: -10 } radius: 26; color: Theme.alpha(Theme.ink, 0.55) }
    Picture { id: scenery; anchors { fill: parent; margins: 2 } key: "Backdrop." + tile.place; fit: Picture.Cover; radius: 24 }
    Item { id: scene; anchors { fill: parent; margins: 4 } clip: true }
    Rectangle {
        anchors.fill: parent
        radius: 26
        border { color: tile.tone; width: 5 }
        gradient: Gradient {
            GradientStop { position: Math.max(0, 1 - 210 / tile.height); color: Theme.alpha(Theme.ink, 0) }
            GradientStop { position: 1; color: Theme.alpha(Theme.ink, 0.95) }
        }
    }
}
