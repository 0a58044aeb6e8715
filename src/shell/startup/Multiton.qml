import QtQuick
import Vz

// The services that live for the whole run. They wake in this order, which is also the order in which they hear of a
// loaded game. Every owner of saved fields must be here, or its fields would miss the load.
Item {
    GameConfig {}
    SaveDataManager {}
    AccountProfile {}
    VZProfile {}
    ShellServices {}
    PlayFabManager {}

    MissionsManager {}
    CollectionManager {}
    DailyRewardManager {}
    NarrativeManager {}

    InputManager {}
    BuildingFactory {}
    MatchmakingManager {}

    PhotonChatManager {}
    SocialManager {}
    FacebookManager {}
    AchievementsManager {}

    AnalyticsManager {}
    AdManagerView {}
    IAPManagerView {}
    GameNotificationsView {}
}
