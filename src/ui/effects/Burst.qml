import QtQuick
import Vz

// A ring and sparks that fly out from its middle on `fire()`.
Item {
    id: burst

    property color tone: Theme.gold
    property real reach: 320
    property int count: 14
    property real progress: 1

    function fire() {
        if (stage.drawn) flight.restart()
    }

    visible: progress < 1

    NumberAnimation { id: flight; target: burst; property: "progress"; from: 0; to: 1; duration: 700; easing.type: Easing.OutCubic }
    Picture {
        anchors.centerIn: parent
        width: burst.reach * 1.6; height: width
        scale: burst.progress
        key: "Fx.Ring"
        tint: burst.tone
        opacity: 1 - burst.progress
    }
    Repeater {
        model: stage.drawn ? burst.count : 0

        Picture {
            readonly property real angle: index * 2.4
            readonly property real distance: burst.progress * burst.reach * (0.55 + 0.15 * (index % 4))

            x: (burst.width - width) / 2 + Math.cos(angle) * distance
            y: (burst.height - height) / 2 + Math.sin(angle) * distance
            width: burst.reach * (0.14 + 0.05 * (index % 3)); height: width
            scale: 1.3 * (1 - burst.progress * burst.progress)
            rotation: 140 * burst.progress
            key: "Fx.Spark"
            tint: index % 3 ? burst.tone : Theme.ivory
        }
    }
}
