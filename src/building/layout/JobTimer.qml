import QtQuick
import Vz

// A job's bar with its time left, and the button that rushes it.
Item {
    id: timer

    property real fill
    property string text
    property color tone: Theme.energy
    property alias rushButton: rush

    signal rushed()

    implicitWidth: 400
    implicitHeight: 120

    ProgressTrack {
        objectName: "timer"
        anchors { left: parent.left; right: rush.left; rightMargin: -30; verticalCenter: parent.verticalCenter }
        height: 54
        tone: timer.tone
        fill.fillAmount: timer.fill
        label.text: timer.text
    }
    TapArea {
        id: rush
        objectName: "rush"
        anchors.right: parent.right
        width: 120; height: 120
        onTapped: timer.rushed()

        Panel { anchors { fill: parent; margins: 16 } radius: height / 2; tone: Theme.gem; border.width: 4 }
        Icon { anchors.centerIn: parent; name: "rush"; size: 54; tint: Theme.ink }
    }
}
