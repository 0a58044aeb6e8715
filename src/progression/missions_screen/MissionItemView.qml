import QtQuick
import Vz

MissionItem {
    id: row
    objectName: missionID
    implicitHeight: 132

    GodBoxElement { godboxID: row.missionID ? [row.missionID] : []; force: true }
    Panel { anchors.fill: parent; tone: row.claimed ? Theme.panelDark : Theme.panel; highlighted: row.ready }
    Item {
        anchors.fill: parent
        opacity: row.claimed ? 0.55 : 1

        Rectangle {
            id: badge
            x: 20; y: 18; width: 96; height: 96; radius: 48
            color: Theme.ink

            Picture { anchors { fill: parent; margins: 16 } key: row.requirementIcon }
        }
        Column {
            anchors { left: badge.right; right: prize.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 8

            BodyText { width: parent.width; height: 46; font.weight: Font.DemiBold; text: row.title }
            ProgressTrack {
                width: Math.min(parent.width, 480)
                height: 40
                visible: !row.claimed
                tone: row.ready ? Theme.good : Theme.energy
                fill.fillAmount: row.ready ? 1 : row.progress
                label.text: row.currentAmount
            }
        }
        Row {
            id: prize
            anchors { right: parent.right; rightMargin: row.ready || row.claimed ? 290 : 40; verticalCenter: parent.verticalCenter }
            spacing: 20

            Repeater {
                model: row.rewards

                Row {
                    spacing: 4

                    Picture { width: 84; height: 84; key: modelData.icon }
                    Heading { height: 84; size: 38; visible: modelData.amount > 1; text: Texts.number(modelData.amount) }
                }
            }
        }
    }
    ShownPart {
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        visible: row.ready

        PrimaryButton { objectName: "claim"; width: 240; textKey: "Missions.Claim"; onTapped: row.Claim() }
    }
    ShownPart {
        anchors { right: parent.right; rightMargin: 44; verticalCenter: parent.verticalCenter }
        visible: row.claimed

        Chip { color: Theme.good; icon: "check"; textKey: "Missions.Done" }
    }
}
