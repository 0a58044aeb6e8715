import QtQuick
import Vz

// A target with a ring that closes on it. It turns green while a tap would count.
QTETap {
    id: step

    required property point at
    property real startingScale: 3

    x: at.x - width / 2
    y: at.y - height / 2
    width: 220; height: width
    qteLength: 1.6
    tapTimeWindow: 0.5

    Picture { anchors { fill: parent; margins: -70 } key: "Fx.Glow"; tint: target.tone; opacity: 0.7 }
    Panel {
        id: target
        anchors { fill: parent; margins: 14 }
        radius: width / 2
        tone: step.inWindow ? Theme.good : Theme.ember
        border { color: Theme.ivory; width: 8 }
        scale: step.inWindow ? 1.1 : 1

        Icon { anchors.centerIn: parent; size: 110; name: "fight" }
    }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * (step.startingScale - (step.startingScale - 1) * step.progress)
        height: width; radius: width / 2
        color: "transparent"
        opacity: Math.min(1, 0.2 + step.progress * 3)
        border { color: step.inWindow ? Theme.good : Theme.ivory; width: step.inWindow ? 18 : 10 }
    }
    // Timing is the whole challenge, so the press counts and not the release.
    PointerArea { objectName: "tapTarget"; anchors.fill: parent; onPressed: step.Tap() }
}
