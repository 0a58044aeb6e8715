import QtQuick
import Vz

// The dark stage of a reveal: a flash, then turning light behind whatever is shown.
RevealOpening {
    id: opening

    property color tone: Theme.gold

    anchors.fill: parent
    openingAnimator: animator

    Backdrop { place: "Arena"; dim: 0.55 }
    Rays { id: rays; anchors.centerIn: parent; width: 1500; tone: opening.tone; opacity: 0.7 }
    Motes { tone: opening.tone }
    Burst { id: burst; anchors.centerIn: parent; tone: opening.tone; reach: 820; count: 22 }
    Rectangle { id: flash; anchors.fill: parent; color: Theme.ivory; opacity: 0; visible: opacity > 0 }

    Animator {
        id: animator
        AnimatorState { name: "Idle" }
        AnimatorState {
            name: "Opening"
            length: 0.7
            onEntered: burst.fire()
            Track { target: flash; property: "opacity"; keys: [0, 0.55, 0.3, 0] }
            Track { target: rays; property: "scale"; keys: [0, 0.1, 0.7, 1]; easing: Easing.OutBack }
        }
    }
}
