import QtQuick
import Vz

// A way into one part of the store, on its home page.
TapArea {
    id: stall

    // Has a `picture` and a `tone`.
    property var look
    property alias textKey: caption.textKey

    Accessible.name: caption.text

    Panel { anchors.fill: parent; tone: stall.look.tone }
    Picture { anchors.centerIn: goods; width: goods.height * 1.3; height: width; key: "Fx.Glow"; tint: Qt.lighter(stall.look.tone, 1.9) }
    Picture { id: goods; anchors { fill: parent; margins: Theme.gap; bottomMargin: 104 } key: stall.look.picture }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
        height: 84
        radius: Theme.radius - 4
        color: Theme.alpha(Theme.ink, 0.75)

        Heading { id: caption; anchors { fill: parent; margins: Theme.gapSmall } horizontalAlignment: Text.AlignHCenter }
    }
}
