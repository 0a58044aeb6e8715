import QtQuick
import Vz

// Embers or fireflies that drift up through its parent, so that a backdrop is never still.
Item {
    id: motes

    property color tone: Theme.gold
    property int count: 22
    property real time: 0

    anchors.fill: parent
    NumberAnimation on time { from: 0; to: 1; duration: 60000; loops: Animation.Infinite; running: motes.visible && stage.drawn }  // qmllint disable property

    Repeater {
        model: stage.drawn ? motes.count : 0

        Picture {
            // Whole numbers of rises for each turn of `time`, so that the loop has no seam.
            readonly property real life: (index * 0.377 + motes.time * (3 + index % 4)) % 1

            x: motes.width * (index * 0.618 % 1) + 50 * Math.sin(life * 9 + index)
            y: motes.height * (1 - life)
            width: 16 + 9 * (index % 3); height: width
            key: "Fx.Glow"
            tint: motes.tone
            opacity: Math.sin(life * Math.PI)
        }
    }
}
