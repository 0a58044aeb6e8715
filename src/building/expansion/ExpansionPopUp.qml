import QtQuick
import Vz

ExpansionPopupSceneController {
    id: screen

    acceptButton: accept

    PopupFrame {
        panelWidth: 1300
        panelHeight: 600
        titleKey: "Expansion.Title"
        onClosed: screen.Close()

        Picture { id: dojo; width: 640; height: parent.height; fit: Picture.Cover; radius: Theme.radius; key: screen.picture }
        Item {
            anchors { fill: parent; leftMargin: dojo.width + Theme.gapLarge }

            BodyText { width: parent.width; height: 220; textKey: "Expansion.Description" }
            Chip { y: 244; height: 64; icon: "clock"; text: screen.time; label { size: 40; capitals: false } }
            PrimaryButton {
                id: accept
                objectName: "accept"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                textKey: "Room.Build"
                price { iconKey: "Currency.SC"; text: screen.cost }
                onTapped: screen.Accept()
            }
        }
    }
}
