import QtQuick
import Vz

// What the home screen's big buttons share: a tap bounces the children, and then the button opens its place.
HomeScreenDojoButton {
    id: button

    default property alias content: body.data
    property alias name: area.objectName
    property string highlightID
    // The state that the screen plays while it has the focus. It swings `sway` between 0 and 1.
    property string idleState: "Idle"
    property real sway: 0

    buttonAnimator: animator
    animationDelay: 0.05

    data: [
        TapArea {
            id: area
            anchors.fill: parent
            interactable: !button.locked
            onTapped: button.OnTap()

            Item { id: body; anchors.fill: parent }
            GodBoxElement { godboxID: [button.highlightID] }
        },
        Animator {
            id: animator

            AnimatorState {
                name: button.idleState; length: 2.6; loop: true
                Track { target: button; property: "sway"; keys: [0, 0,  1.3, 1,  2.6, 0]; easing: Easing.InOutSine }
            }
            AnimatorState {
                name: "MainAccessVantorImageTap"; trigger: "Tap"; length: 0.14; next: button.idleState
                Track { target: body; property: "scale"; keys: [0, 1,  0.06, 1.06,  0.14, 1] }
            }
        }
    ]
}
