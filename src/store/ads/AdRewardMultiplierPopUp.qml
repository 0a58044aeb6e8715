import QtQuick
import Vz

AdRewardMultiplierPopupController {
    id: popUp

    anchors.fill: parent

    OfferPopupFrame {
        titleKey: "Reward.AdMultiplier.Title"
        descriptionKey: "Reward.AdMultiplier.Description"
        picture: "Goods.Coins3"
        closable: false
        declineButton { objectName: "skipAdvert"; textKey: "Common.Skip"; onTapped: popUp.OnSkipButtonClicked() }
        acceptButton { objectName: "playAdvert"; icon: "video"; textKey: "Common.Play"; onTapped: popUp.OnPlayButtonClicked() }
    }
}
