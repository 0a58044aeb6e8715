import QtQuick
import Vz

TallyAdReward {
    id: card

    readonly property bool offering: phase === TallyAdReward.Coupon

    anchors.fill: parent
    visible: false

    PopupFrame {
        titleKey: card.offering ? "StampCard.Coupon" : "StampCard.Title"
        closable: false
        panelWidth: Math.max(1240, stampRow.width + 200)
        panelHeight: 700

        Panel {
            width: parent.width; height: 410
            visible: !card.offering
            tone: Theme.ivory

            Row {
                id: stampRow
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 64 }
                spacing: Theme.gap

                Repeater {
                    model: card.stampSlots

                    FightStamp {
                        number: index + 1
                        last: number === card.stampSlots
                        earned: number <= card.stamps
                        fresh: number === card.stamps && !card.offering
                        onLanded: if (card.phase === TallyAdReward.LastStamp) card.ShowCouponState()
                    }
                }
            }
            BodyText {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
                color: Theme.iron
                textKey: "StampCard.Hint"
            }
        }

        Item {
            width: parent.width; height: 410
            visible: card.offering

            Rays { anchors.centerIn: coupon; width: 560 }
            Picture { id: coupon; x: 40; width: 420; height: parent.height; key: "Goods.Coupon" }
            Column {
                anchors { left: coupon.right; right: parent.right; leftMargin: 60; verticalCenter: parent.verticalCenter }
                spacing: Theme.gap

                Heading { width: parent.width; size: Theme.fontTitle; color: Theme.gold; textKey: "Item.currency.energy.couponpack" }
                BodyText { width: parent.width; size: 40; textKey: "Item.currency.energy.couponpack.Desc" }
            }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gapLarge

            PrimaryButton {
                objectName: "stampsContinue"
                visible: card.phase === TallyAdReward.Collecting
                interactable: !card.busy
                textKey: "Common.Continue"
                onTapped: card.GetBackToLobby()

                GodBoxElement { godboxID: ["Stamps.Continue"] }
            }
            SecondaryButton {
                objectName: "declineCoupon"
                visible: card.offering
                interactable: !card.busy
                textKey: "StampCard.Decline"
                onTapped: card.GetBackToLobby()
            }
            PrimaryButton {
                objectName: "buyCoupon"
                visible: card.offering
                interactable: !card.busy
                textKey: "Store.Buy"
                price.text: card.couponPrice
                onTapped: card.TryPurchase()
            }
        }
    }
}
