import QtQuick
import Vz

SeasonPassRecoveryPopUp {
    id: popup
    recoveryItemsContainer: row
    buyButton: buy
    recoveryItem: DailyRewardItemBase {
        id: item
        width: 210
        height: 300
        enabled: false

        // A lost day goes by its bare number.
        DayTile { objectName: "lostDay"; day: item; caption: String(item.dayNumber) }
    }

    PopupFrame {
        titleKey: "SeasonPass.Recovery.Title"
        panelWidth: 1300
        panelHeight: 740
        onClosed: popup.Close()

        BodyText { width: parent.width; horizontalAlignment: Text.AlignHCenter; textKey: "SeasonPass.Recovery.Desc" }
        ScrollList {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -12 }
            height: 330
            contentWidth: Math.max(width, row.width)

            Row { id: row; anchors.horizontalCenter: parent.horizontalCenter; spacing: 16 }
        }
        PrimaryButton {
            id: buy
            objectName: "recover"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            textKey: "SeasonPass.Recovery.Buy"
            price { iconKey: "Currency.HC"; text: popup.cost }
            onTapped: popup.BuyRecovery()
        }
    }
}
