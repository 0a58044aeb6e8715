import QtQuick
import Vz

PurchaseService {
    id: service

    // Above everything of the game's, its busy overlay included.
    Item {
        parent: stage
        anchors.fill: parent
        z: 500
        visible: service.asking

        PopupFrame {
            titleKey: "PurchaseDialog.Title"
            tone: Theme.line
            closable: false
            panelHeight: 600

            Column {
                width: parent.width
                spacing: Theme.gap

                Heading { width: parent.width; horizontalAlignment: Text.AlignHCenter; size: 56; text: service.productTitle }
                Heading { anchors.horizontalCenter: parent.horizontalCenter; size: 96; color: Theme.gold; text: service.productPrice }
                BodyText { width: parent.width; horizontalAlignment: Text.AlignHCenter; textKey: "PurchaseDialog.NoMoney" }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                spacing: Theme.gapLarge

                SecondaryButton { objectName: "cancelPurchase"; textKey: "Common.Cancel"; onTapped: service.Cancel() }
                PrimaryButton { objectName: "confirmPurchase"; textKey: "PurchaseDialog.Confirm"; onTapped: service.Confirm() }
            }
        }
    }
}
