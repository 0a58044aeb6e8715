import QtQuick
import Vz

CardController {
    id: card

    readonly property bool inCombo: !Qt.colorEqual(highlightColor, "white")
    property real wobble: 0
    property real denial: 0

    width: 240
    height: 336
    silent: true
    cardUI: face
    Accessible.role: Accessible.Button
    Accessible.name: turn > 0.5 ? objectName : face.cardName
    onRefused: refusal.restart()

    SequentialAnimation on wobble {  // qmllint disable property
        running: card.shaking
        loops: Animation.Infinite
        alwaysRunToEnd: true
        NumberAnimation { to: 10; duration: 60 }
        NumberAnimation { to: 0; duration: 440; easing.type: Easing.OutElastic }
        PauseAnimation { duration: 500 }
    }
    NumberAnimation {
        id: refusal
        target: card
        property: "denial"
        from: 22
        to: 0
        duration: 420
        easing.type: Easing.OutElastic
    }

    // The look follows the finger; the card itself stays put, so that a swipe can leave it.
    Item {
        id: look
        x: card.pull.x * 0.45 + card.denial
        y: card.pull.y * 0.45 - (card.down && card.look !== CardController.Plain ? 14 : 0)
        width: card.width; height: card.height
        rotation: card.wobble + card.pull.x * 0.04
        scale: 1 + 0.14 * Math.sin(card.turn * Math.PI)
        transform: Scale { origin.x: look.width / 2; xScale: Math.abs(Math.cos(card.turn * Math.PI)) }

        Rectangle { anchors { fill: parent; topMargin: 12; bottomMargin: -12 } radius: 22; color: "#70000000" }
        Repeater {
            model: 2
            Rectangle {
                anchors { fill: parent; margins: index ? -6 : -14 }
                radius: index ? 26 : 34
                antialiasing: true
                visible: card.turn < 0.5 && (card.look === CardController.Selected || card.look === CardController.Selectable)
                color: card.look === CardController.Selected ? Theme.gold : Qt.lighter(card.highlightColor, 1.35)
                opacity: index ? 1 : card.inCombo || card.look === CardController.Selected ? 0.5 : 0.12
            }
        }
        CardUIPresenterView { id: face; anchors.fill: parent; showBack: card.turn > 0.5 }
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Theme.ink
            visible: card.look === CardController.Locked
            opacity: 0.45
        }
    }

    GodBoxElement {}
}
