import QtQuick
import Vz

// A new student, beside a rehearsal of their signature move.
RewardRevealItemStaff {
    id: reward
    implicitWidth: 1320
    implicitHeight: 690

    AudioComponent { audioClipToPlay: "sStudentReward"; playOnEnable: true }
    RewardEntrance {
        order: reward.order

        Panel {
            id: stand
            y: 90
            width: 590; height: parent.height - y - 20
            radius: 28
            tone: reward.emblemKey.startsWith("SorelDo") ? Theme.lagoon : Theme.ember
            highlighted: true

            Picture { anchors { fill: parent; margins: 30 } key: reward.emblemKey; opacity: 0.3 }
        }
        StudentPortrait {
            anchors { fill: stand; margins: 5; topMargin: -stand.y }
            key: reward.imageKey
            belt: reward.belt
            align: Qt.point(0.5, 1)
        }
        Column {
            x: 640
            width: parent.width - x
            anchors.bottom: stand.bottom
            spacing: Theme.gapSmall

            Chip { color: Theme.gold; icon: "students"; textKey: "Reward.Kind.Staff" }
            Heading { width: parent.width; size: Theme.fontHuge; outlined: true; text: reward.rewardName }
            Heading { color: Theme.textDim; outlined: true; text: reward.caption }
            Panel {
                width: parent.width
                height: 370
                visible: reward.cardID !== ""
                highlighted: true

                MovePreview {
                    objectName: "move"
                    anchors { fill: parent; margins: 8 }
                    cardId: reward.cardID
                    performer: reward.fighter
                    scenery: reward.scenery
                    live: stage.drawn
                }
                Chip {
                    anchors { left: parent.left; bottom: parent.bottom; margins: 20 }
                    color: Theme.ivory
                    icon: "star"
                    text: reward.cardName
                }
            }
        }
    }
}
