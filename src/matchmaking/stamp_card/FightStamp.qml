import QtQuick
import Vz

// One place on the stamp card. A fresh stamp is slammed down.
Rectangle {
    id: place

    property int number
    property bool last
    property bool earned
    property bool fresh

    signal landed()

    width: 188; height: width; radius: width / 2
    color: Theme.alpha(Theme.iron, 0.08)
    border { color: Theme.alpha(Theme.iron, 0.4); width: 4 }

    Heading { anchors.centerIn: parent; visible: !place.last; size: 84; color: place.border.color; text: place.number }
    Icon { anchors.centerIn: parent; visible: place.last; size: 96; name: "gift"; tint: place.border.color }
    Picture {
        id: ink
        anchors { fill: parent; margins: -6 }
        visible: place.earned
        opacity: place.fresh ? 0 : 1
        rotation: place.number * 37 % 30 - 15
        key: "Goods.Stamp"
    }
    Burst { id: splash; anchors.centerIn: parent; tone: Theme.ember; reach: 200 }

    SequentialAnimation {
        running: place.fresh && place.visible

        PauseAnimation { duration: 450 }
        ParallelAnimation {
            NumberAnimation { target: ink; property: "opacity"; to: 1; duration: 200 }
            NumberAnimation { target: ink; property: "scale"; from: 3; to: 1; duration: 240; easing.type: Easing.InQuad }
        }
        ScriptAction { script: splash.fire() }
        PauseAnimation { duration: 900 }
        ScriptAction { script: place.landed() }
    }
}
