import QtQuick
import Vz

RewardRevealItemCardGacha {
    id: pack
    objectName: "pack"
    animator: motion
    implicitWidth: 420
    implicitHeight: 640
    pictureKey: "Pack.Basic"
    firstColor: Theme.panelLight
    secondColor: Theme.energy
    Accessible.role: Accessible.Button
    Accessible.name: packName

    Picture { id: shine; anchors.centerIn: wrapper; width: 640; height: 640; key: "Fx.Glow"; tint: pack.secondColor; opacity: 0.6 }
    Picture { id: wrapper; width: parent.width; height: 540; key: pack.pictureKey }
    Burst { id: burst; anchors.centerIn: wrapper; tone: pack.secondColor; reach: 560; count: 20 }
    Slant {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: parent.width - 20
        height: 76
        color: pack.firstColor
        borderColor: pack.secondColor
        borderWidth: 3

        Heading {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 50)
            size: 40
            color: Theme.textOn(pack.firstColor)
            text: pack.packName
        }
    }

    Animator {
        id: motion
        AnimatorState {
            name: "Arriving"
            length: 0.5
            next: "Waiting"
            Track { target: wrapper; property: "scale"; keys: [0, 0, 0.5, 1]; easing: Easing.OutBack }
        }
        AnimatorState {
            name: "Waiting"
            length: 2
            loop: true
            Track { target: wrapper; property: "y"; keys: [0, 0, 1, -18, 2, 0]; easing: Easing.InOutSine }
        }
        AnimatorState {
            name: "CardPackPressed"
            trigger: "Pressed"
            length: 0.85
            Track { target: wrapper; property: "rotation"; keys: [0, 0, 0.1, -5, 0.2, 6, 0.3, -8, 0.4, 9, 0.5, 0] }
            Track { target: wrapper; property: "scale"; keys: [0, 1, 0.5, 0.88, 0.75, 1.4] }
            Track { target: wrapper; property: "opacity"; keys: [0.55, 1, 0.75, 0] }
            Track { target: shine; property: "scale"; keys: [0, 1, 0.5, 1.1, 0.85, 2.2] }
            Cue { time: 0.5; onReached: burst.fire() }
        }
    }
}
