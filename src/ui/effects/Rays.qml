import QtQuick
import Vz

// Slowly turning light behind something precious.
Item {
    id: rays

    property color tone: Theme.gold

    implicitWidth: 900
    implicitHeight: width

    Picture {
        anchors.fill: parent
        key: "Fx.Rays"
        tint: rays.tone
        opacity: 0.55
        RotationAnimation on rotation {
            from: 0; to: 360; duration: 24000
            loops: Animation.Infinite
            running: rays.visible && stage.drawn
        }
    }
    Picture { anchors.centerIn: parent; width: parent.width * 0.7; height: width; key: "Fx.Glow"; tint: rays.tone }
}
