import QtQuick
import Vz

// A round mark on a step's curve, with a rim that can show the time left.
Item {
    id: mark

    required property point at
    property alias icon: glyph.name
    property alias tone: disc.tone
    property real timeLeft: 0

    x: at.x - width / 2
    y: at.y - height / 2
    width: 150; height: width

    Picture { anchors { fill: parent; margins: -60 } key: "Fx.Glow"; tint: disc.tone; opacity: 0.7 }
    Picture {
        anchors { fill: parent; margins: -16 }
        visible: mark.timeLeft > 0
        solid: true
        radius: width / 2
        tint: Theme.ivory
        fillMethod: Picture.CounterClockwise
        fillAmount: mark.timeLeft
    }
    Panel { id: disc; anchors.fill: parent; radius: width / 2; border { color: Theme.ink; width: 5 } }
    Icon { id: glyph; anchors.centerIn: parent; size: parent.width * 0.55; tint: Theme.textOn(disc.tone) }
}
