import QtQuick
import Vz

LeaderboardItem {
    id: row
    objectName: "place." + (pos + 1)
    avatar: identity.face.picture
    avatarFrame: identity.face.frame
    country: identity.flag
    displayName: identity.name
    leagueName: identity.detail
    leagueIcon: league
    statisticAmount: medals.label
    banner: slideIn
    onTapped: SelectItem()

    Panel { anchors.fill: parent; highlighted: row.isLocalPlayer; tone: row.isLocalPlayer || row.down ? Theme.panelLight : Theme.panel }
    PlaceBadge { id: place; x: 16; anchors.verticalCenter: parent.verticalCenter; place: row.pos }
    PlayerIdentity { id: identity; anchors { left: place.right; leftMargin: 16; right: league.left; top: parent.top; bottom: parent.bottom } }
    Picture { id: league; x: medals.x - 150; anchors.verticalCenter: parent.verticalCenter; width: 104; height: 104 }
    Amount { id: medals; x: parent.width - 250; anchors.verticalCenter: parent.verticalCenter; iconKey: "Goods.Medal"; size: 54 }
    ProfileBannerPopUpView { id: slideIn; anchors.fill: parent }
}
