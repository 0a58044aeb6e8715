import QtQuick
import Vz

PlayerItem {
    id: card
    objectName: "ownRow"
    silent: true
    avatar: face.picture
    avatarFrame: face.frame
    country: flag
    displayName: name
    statusLabel: status.label
    statisticAmount: medals.label
    leagueIcon: medals.icon

    Panel { anchors.fill: parent }
    Column {
        anchors.centerIn: parent
        spacing: 20

        AvatarView {
            id: face
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            ring: card.avatarStatusBorder

            Picture { id: flag; x: parent.width - 50; y: parent.height - 40; width: 72; height: 48; radius: 6 }
        }
        Heading { id: name; width: card.width - 2 * Theme.gap; size: 54; capitals: false; horizontalAlignment: Text.AlignHCenter }
        Amount { id: medals; anchors.horizontalCenter: parent.horizontalCenter; size: 54 }
        SecondaryButton {
            id: status
            objectName: "status"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            fontSize: 36
            icon: "edit"
            onTapped: card.OnStatusButtonClicked()
        }
    }
}
