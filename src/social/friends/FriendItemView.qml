import QtQuick
import Vz

FriendItem {
    id: row
    width: parent ? parent.width : 0
    height: 136
    silent: true
    avatar: identity.face.picture
    avatarFrame: identity.face.frame
    country: identity.flag
    displayName: identity.name
    statusLabel: identity.detail
    statisticAmount: medals.label
    leagueIcon: medals.icon
    btnChallenge: challenge
    offlineOverlay: shade
    newItemNotification: mark

    Panel { anchors.fill: parent }
    PlayerIdentity {
        id: identity
        anchors { left: parent.left; leftMargin: 20; right: medals.left; top: parent.top; bottom: parent.bottom }
        face.ring: row.avatarStatusBorder
        face.picture.greyed: shade.visible
    }
    Amount { id: medals; x: challenge.x - 190; anchors.verticalCenter: parent.verticalCenter; size: 44 }
    Rectangle { id: shade; anchors.fill: parent; radius: Theme.radius; color: Theme.alpha(Theme.ink, 0.35) }
    PrimaryButton {
        id: challenge
        objectName: "challenge"
        anchors { right: remove.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        width: 330
        fontSize: 36
        icon: "fight"
        textKey: "Social.Challenge"
        onTapped: row.ChallengeFriend()
    }
    IconButton {
        id: remove
        objectName: "remove"
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        icon: "trash"
        tone: Theme.panelDark
        onTapped: row.RemoveFriend()
    }
    NewTag { id: mark; objectName: "newMark"; x: 4; y: -6 }
}
