import QtQuick
import Vz

// The number that leaps from a fighter who is hurt or healed.
Item {
    id: floater

    property int delta: 0
    property real progress: 1

    // Changes that follow closely add up.
    function show(change) {
        delta = (progress < 0.3 && change * delta > 0 ? delta : 0) + change
        leap.restart()
        if (change !== 0) burst.fire()
    }

    NumberAnimation { id: leap; target: floater; property: "progress"; from: 0; to: 1; duration: 1300 }
    Burst { id: burst; reach: 200; count: 10; tone: floater.delta > 0 ? Theme.good : Theme.ember }

    Repeater {
        model: 2
        Heading {
            objectName: "healthChange"
            x: -width / 2 + (index ? 0 : 6)
            y: -height / 2 - 110 * Math.sqrt(floater.progress) + (index ? 0 : 8)
            visible: floater.progress < 1
            opacity: Math.min(1, 4 * (1 - floater.progress))
            scale: 1 + Math.max(0, 0.9 - 8 * floater.progress)
            size: 170
            outlined: true
            color: !index ? Theme.ink : floater.delta > 0 ? Theme.good : "white"
            // A true minus sign: a hyphen sits low and short beside figures this size.
            text: (floater.delta > 0 ? "+" : floater.delta < 0 ? "\u2212" : "") + Math.abs(floater.delta)
        }
    }
}
