import QtQuick
import Vz

RoomUpgradeSceneController {
    id: screen

    currentLevel: now
    nextLevel: next
    levelUpButton: accept

    PopupFrame {
        panelWidth: 1300
        panelHeight: 790
        title.text: screen.roomTitle
        onClosed: screen.Close()

        Heading { anchors.horizontalCenter: now.horizontalCenter; textKey: "Room.Now"; color: Theme.textDim }
        Heading { anchors.horizontalCenter: next.horizontalCenter; textKey: "Room.Next"; color: Theme.good }
        RoomInfoUIView { id: now; objectName: "now"; y: 70 }
        Icon { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: now.verticalCenter } name: "right"; size: 100; tint: Theme.accent }
        RoomInfoUIView { id: next; objectName: "next"; anchors.right: parent.right; y: now.y; before: now }

        // The time that the upgrade takes belongs to the next level, and stands with it.
        StatLine {
            anchors { right: parent.right; top: next.bottom; topMargin: Theme.gapSmall }
            width: next.width
            icon: "hammer"; textKey: "Room.UpgradeTime"; value: screen.time
        }
        // Students at work leave with the upgrade, and the player hears of it before paying.
        BodyText {
            objectName: "staffNote"
            anchors { left: parent.left; bottom: parent.bottom; top: now.bottom; topMargin: Theme.gapSmall }
            width: now.width
            visible: text !== ""
            text: screen.staffNote
        }
        PrimaryButton {
            id: accept
            objectName: "accept"
            anchors { right: parent.right; bottom: parent.bottom }
            width: next.width
            textKey: "Room.Upgrade"
            price { iconKey: "Currency.SC"; text: screen.cost }
            onTapped: screen.Accept()
        }
    }
}
