import QtQuick
import Vz

TierItem {
    id: row

    height: 144

    Panel { anchors.fill: parent; tone: row.reached ? Theme.panelLight : Theme.panel; highlighted: row.reached }
    Picture { x: Theme.gap; y: 12; width: 120; height: 120; key: "Tier" + (row.tier + 1) }
    Column {
        x: 168
        anchors.verticalCenter: parent.verticalCenter

        Heading { text: row.title }
        Amount { size: 36; iconKey: "Goods.Medal"; color: Theme.textDim; text: row.medalsNeeded + "+" }
    }
    Row {
        x: 380
        anchors.verticalCenter: parent.verticalCenter
        spacing: 28
        opacity: row.done ? 0.55 : 1

        Repeater {
            model: row.rewards

            Row {
                spacing: 4

                Item {
                    width: 88; height: 88

                    // A frame alone reads as an empty box; a face inside it says what it is for.
                    Icon {
                        anchors.centerIn: parent
                        visible: String(modelData.icon).startsWith("AvatarFrame.")
                        name: "profile"
                        size: 48
                        tint: Theme.textDim
                    }
                    Picture { anchors.fill: parent; key: modelData.icon }
                }
                Heading { height: 88; size: 38; visible: modelData.amount > 1; text: Texts.number(modelData.amount) }
            }
        }
    }
    PrimaryButton {
        objectName: "claimTier"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        visible: row.claimable
        textKey: "Tournament.Claim"
        onTapped: row.ClaimReward()
    }
    Icon {
        anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        visible: row.done
        name: row.reached ? "check" : "lock"
        tint: row.reached ? Theme.good : Theme.line
    }
}
