import QtQuick
import Vz

// The health bar, with a trail that shows the last blow, and the energy under it.
FighterVitals {
    id: vitals

    // For the right-hand side: the bars then drain towards the right.
    property bool mirrored: false
    readonly property real share: Math.min(1, health / initialHealth)
    readonly property real lean: mirrored ? -Theme.slant : Theme.slant
    property real trail: share
    property real jolt: 0

    implicitWidth: 600
    implicitHeight: 92
    onHealthMoved: delta => { if (delta < 0) joltAnimation.restart() }

    Behavior on trail { SequentialAnimation { PauseAnimation { duration: 450 } NumberAnimation { duration: 450 } } }
    NumberAnimation {
        id: joltAnimation
        target: vitals
        property: "jolt"
        from: 16
        to: 0
        duration: 500
        easing.type: Easing.OutElastic
    }

    component Fill: Slant {
        property real amount
        x: vitals.mirrored ? bar.width - width - 5 : 5
        y: 5
        width: 10 + (bar.width - 20) * amount
        height: bar.height - 10
        visible: amount > 0
        lean: vitals.lean
        radius: 4
    }

    Slant {
        id: bar
        y: vitals.jolt
        width: parent.width; height: 58
        lean: vitals.lean
        color: Theme.ink
        borderColor: Theme.ivory
        borderWidth: 2
        radius: 6

        Fill { amount: vitals.trail; color: "white" }
        Fill {
            amount: vitals.share
            color: vitals.share > 0.5 ? Theme.good : vitals.share > 0.25 ? Theme.gold : Theme.bad
            bottomColor: Qt.darker(color, 1.5)
        }
        Slant {
            x: vitals.mirrored ? parent.width - width - 5 : 5
            y: 5
            width: 132; height: parent.height - 10
            lean: vitals.lean
            color: Theme.alpha(Theme.ink, 0.55)
            radius: 4
            Row {
                anchors.centerIn: parent
                spacing: 8
                Icon { name: "heart"; size: 34; anchors.verticalCenter: parent.verticalCenter }
                Heading { objectName: vitals.mirrored ? "opponentHealth" : "health"; size: 46; text: vitals.health }
            }
        }
    }

    Row {
        x: vitals.mirrored ? parent.width - width : 0
        y: 66
        layoutDirection: vitals.mirrored ? Qt.RightToLeft : Qt.LeftToRight
        Repeater {
            model: vitals.maxEnergy
            Slant {
                width: 400 / vitals.maxEnergy; height: 20
                lean: vitals.lean
                radius: 3
                color: index < vitals.energy ? Theme.energy : Theme.alpha(Theme.ink, 0.75)
                borderColor: Theme.ink
                borderWidth: 2
            }
        }
    }
}
