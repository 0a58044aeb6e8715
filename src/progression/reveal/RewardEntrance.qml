import QtQuick
import Vz

// Holds the look of one revealed reward, and pops it in when its turn comes.
Item {
    id: entrance

    property int order
    property color tone: Theme.gold

    anchors.fill: parent
    scale: 0

    Burst { id: burst; anchors.centerIn: parent; z: 1; tone: entrance.tone; reach: 260; count: 8 }
    SequentialAnimation on scale {  // qmllint disable property
        PauseAnimation { duration: 120 + 110 * Math.min(entrance.order, 6) }
        ScriptAction { script: burst.fire() }
        NumberAnimation { to: 1; duration: 380; easing.type: Easing.OutBack }
    }
}
