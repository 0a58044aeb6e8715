import QtQuick
import Vz

NotEnoughEnergyPopupController {
    id: popUp

    anchors.fill: parent

    OfferPopupFrame {
        titleKey: "Popup.NotEnoughEnergy.Title"
        descriptionKey: "Popup.NotEnoughEnergy.Description"
        picture: "Goods.Energy2"
        tone: Theme.lagoon
        declineButton { objectName: "cancel"; textKey: "Common.Cancel"; onTapped: popUp.OnCancelButtonClicked() }
        acceptButton { objectName: "ok"; textKey: "Common.Ok"; onTapped: popUp.OnOkButtonClicked() }
        onClosed: popUp.Close()
    }
}
