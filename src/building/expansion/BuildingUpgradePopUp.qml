import QtQuick
import Vz

BuildingUpgradeSceneController {
    id: screen

    currentUpgradeImg: installed
    nextUpgradeImg: offered
    acceptButton: accept

    PopupFrame {
        title.text: screen.title
        onClosed: screen.Close()

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapLarge

            Picture { id: installed; width: 340; height: 340 }
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "right"; size: 90; tint: Theme.accent }
            Picture { id: offered; width: 340; height: 340 }
        }
        PrimaryButton {
            id: accept
            objectName: "accept"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            textKey: "Room.Upgrade"
            price { iconKey: "Currency.SC"; text: screen.cost }
            onTapped: screen.Accept()
        }
    }
}
