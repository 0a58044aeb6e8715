import QtQuick
import Vz

FightingStepController {
    id: step

    anchors.fill: parent
    visible: false
    localPlayCards: localQueue
    remotePlayCards: remoteQueue
    vsPlayArea: versus
    roundStartObject: banner
    winStr: 1.02
    winLength: 0.3
    loseStr: 14
    loseLength: 0.6
    doubleWinStr: 0.25
    doubleWinLength: 0.5

    // The cards that wait for their slot; the next one lies nearest to the middle.
    component Queue: Item {
        id: queue

        property int direction

        x: step.width / 2 + direction * 440
        y: step.height - 130
        Repeater {
            model: 3
            Item {
                objectName: "slot"
                x: queue.direction * index * 156 - width / 2
                y: -height / 2
                width: 140
                height: 196
            }
        }
    }

    Queue { id: localQueue; direction: -1 }
    Queue { id: remoteQueue; direction: 1 }

    Item {
        id: versus
        x: step.width / 2
        y: step.height - 200

        Heading {
            anchors.centerIn: parent
            size: 64
            color: Theme.gold
            outlined: true
            textKey: "FightGame.Versus"
            visible: !banner.visible && step.feedback === FightingStepController.None
        }
        Picture {
            x: (step.localScores ? -176 : 176) - width / 2; y: -height / 2
            width: 700; height: 700
            visible: step.feedback === FightingStepController.Score || step.feedback === FightingStepController.Combo
            key: "Fx.Glow"
            tint: step.localScores ? Theme.gold : Theme.bad
        }
        Repeater {
            model: 2
            Item { objectName: "slot"; x: (index ? 176 : -176) - width / 2; y: -height / 2; width: 200; height: 280 }
        }
        FightCallout {
            objectName: "tie"
            size: 60
            tone: Theme.ivory
            textKey: "FightGame.Tie"
            visible: step.feedback === FightingStepController.Draw
        }
    }

    FightCallout {
        objectName: "comboBanner"
        x: step.width / 2; y: 290
        size: 84
        radiant: true
        tone: step.localScores ? Theme.gold : Theme.ember
        text: step.comboText
        visible: step.feedback === FightingStepController.Combo
    }
    FightCallout {
        objectName: "knockOut"
        x: step.width / 2; y: 200
        size: 150
        radiant: true
        tone: Theme.alert
        textKey: "FightGame.KnockOut"
        visible: step.feedback === FightingStepController.KnockOut
    }

    Animator {
        id: banner
        anchors.fill: parent
        visible: false

        AnimatorState {
            name: "Round"
            length: 1
            Track { target: band; property: "height"; keys: [0, 0, 0.15, 210, 0.8, 210, 1, 0] }
            Track { target: title; property: "shift"; keys: [0, -1500, 0.2, -40, 0.75, 40, 1, 1800] }
            Cue { time: 0.99; onReached: step.RoundAnimationComplete() }
        }

        Rectangle {
            id: band
            anchors { left: parent.left; right: parent.right; margins: -40; verticalCenter: parent.verticalCenter }
            rotation: -3
            antialiasing: true
            color: Theme.alpha(Theme.ink, 0.88)
            border { width: 6; color: Theme.ember }

            Row {
                id: title

                property real shift: -1500

                anchors { centerIn: parent; horizontalCenterOffset: shift }
                spacing: 36
                Heading { size: 150; textKey: "FightGame.Round" }
                Heading { size: 150; color: Theme.gold; text: step.roundNumber }
            }
        }
    }
}
