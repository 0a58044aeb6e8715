import QtQuick
import Vz

FriendsController {
    id: tab

    property alias loginButton: login
    signal invite()

    playerItem: own
    friendItemTemplate: Component { FriendItemView {} }
    onlineFriendsContainer: online
    offlineFriendsContainer: offline

    PlayerItemView { id: own; anchors { top: parent.top; bottom: actions.top; bottomMargin: Theme.gap } width: actions.width }
    Column {
        id: actions
        anchors.bottom: parent.bottom
        width: 480
        spacing: Theme.gapSmall

        PrimaryButton { objectName: "invite"; width: parent.width; icon: "plus"; textKey: "Social.Invite"; onTapped: tab.invite() }
        FacebookLoginButtonView { id: login; width: parent.width }
    }
    ListSurface {
        anchors { fill: parent; leftMargin: actions.width + Theme.gap }

        ScrollList {
            anchors { fill: parent; margins: Theme.gap }
            visible: tab.look === PlayerList.Filled
            contentHeight: groups.height

            Column {
                id: groups
                width: parent.width - 16
                spacing: Theme.gap

                Heading { size: 36; color: Theme.good; text: Texts.get("Social.Group.Online", [online.children.length]) }
                Column { id: online; objectName: "onlineFriends"; width: parent.width; spacing: Theme.gapSmall }
                Heading { size: 36; color: Theme.textDim; text: Texts.get("Social.Group.Offline", [offline.children.length]) }
                Column { id: offline; objectName: "offlineFriends"; width: parent.width; spacing: Theme.gapSmall }
            }
        }
        PlayerListNotice { list: tab; emptyIcon: "friends"; emptyKey: "Social.NoFriends" }
    }
}
