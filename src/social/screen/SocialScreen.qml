import QtQuick
import Vz

SocialScreenController {
    id: screen
    socialScreenTabs: tabs
    facebookButton: friends.loginButton
    friendsController: friends
    leaderboardController: leaderboard
    dailyRankingController: daily

    ToggleGroup { id: oneTab }
    ScreenFrame {
        place: "Rooftops"
        titleKey: "Social.Title"
        tone: Theme.lagoon
        onBack: screen.Close()
        headerItems: Row {
            id: tabs

            SocialTab { objectName: "tabFriends"; group: oneTab; collectionIndex: 0; icon: "friends"; textKey: "Social.Friends" }
            SocialTab { objectName: "tabLeaderboard"; group: oneTab; collectionIndex: 1; icon: "ranking"; textKey: "Leaderboard.Title" }
            SocialTab { objectName: "tabDaily"; group: oneTab; collectionIndex: 2; icon: "star"; textKey: "DailyRanking.Title" }
        }

        FriendsControllerView { id: friends; anchors.fill: parent; onInvite: screen.OpenInviteAFriendPopUp() }
        LeaderboardControllerView { id: leaderboard; anchors.fill: parent; visible: false }
        DailyRankingControllerView { id: daily; anchors.fill: parent; visible: false }
    }
}
