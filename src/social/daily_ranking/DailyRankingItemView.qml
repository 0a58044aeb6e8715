import QtQuick
import Vz

DailyRankingItem {
    id: row
    objectName: "dailyPlace." + (pos + 1)
    width: parent ? parent.width : 0
    height: 136
    silent: true
    avatar: identity.face.picture
    avatarFrame: identity.face.frame
    country: identity.flag
    displayName: identity.name
    statisticAmount: stars.label

    Panel { anchors.fill: parent; highlighted: row.isLocalPlayer; tone: row.isLocalPlayer ? Theme.panelLight : Theme.panel }
    PlaceBadge { id: place; x: 16; anchors.verticalCenter: parent.verticalCenter; place: row.pos }
    PlayerIdentity { id: identity; anchors { left: place.right; leftMargin: 16; right: stars.left; top: parent.top; bottom: parent.bottom } }
    Amount { id: stars; x: parent.width - 590; anchors.verticalCenter: parent.verticalCenter; iconKey: "Goods.Star"; size: 54 }
    Slant {
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: 390; height: 92
        visible: row.rewardIconsAndAmounts.length > 0
        color: Theme.ink

        Row {
            anchors.centerIn: parent
            spacing: 20

            Repeater {
                model: row.rewardIconsAndAmounts

                Amount {
                    iconKey: ({ HardCurrency: "Currency.HC", Trophy: "Trophy." + modelData.id, CardGacha: "Pack.Basic" })[modelData.type]
                    text: modelData.amount
                    size: 44
                }
            }
        }
    }
}
