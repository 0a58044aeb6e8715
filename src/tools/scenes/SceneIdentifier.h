#pragma once

#include "protocol/json/Json.h"

namespace tools {

/// Every screen and pop-up. A scene's QML file is named after its value; the numbers are stored in data.
NAMED_ENUM(SceneIdentifier, None = -1, InitScene = 100, BuildingScene = 101, ChampionshipScene = 301,
           MainAccessScene = 302, MissionsScene = 401, FightingMenu = 404, VSScreen = 405,
           AssignStudentCardGeneratorScreen = 407, AssignStudentStaffTrainingScreen = 408, SelectRoomPopUp = 409,
           SelectDojoPopUp = 410, StoreScreen = 411, StarterPackScreen = 412, SelectStudentSkin = 413,
           QTEScene_StaffTrainer = 500, QTEScene_CardGenerator = 501, BottomPopUp = 600, DebugScene = 601,
           LoadingScreen = 706, GodBoxScene = 707, NarrativeScene = 708, CardsCollection = 800, SimpleOptionPopUp = 801,
           FightingTally = 802, StudentCollectionScreen = 803, RoomInfo = 804, StudentInfoScreen = 805,
           StudentLevelUpInfo = 806, RewardsScreen = 807, RoomLevelUpInfo = 808, PlayerProfile = 809,
           SocialScreen = 810, SelectSkinPopUp = 811, RewardSkinScreen = 812, DailyRewardScreen = 813, Settings = 814,
           BlackScreenFTUE = 815, NotificationPopUp = 817, RateUsPopUp = 818, AvatarScreen = 819, DisconnectPopUp = 820,
           SeasonPassScreen = 821, DayRecoveryPopUp = 822, PlayerNamePopUp = 823, CodeInputPopUp = 824,
           DeckManagerScreen = 825, CardLevelUpInfo = 826, RewardsGachaScreen = 827, PreOrderCompensationScreen = 828,
           InviteFriendPopUp = 900, ChallengeFriendNotificationPopUp = 901, ChangeStatusPopUp = 902,
           FriendRequestPopUp = 903, WaitingFriendPopUp = 904, AdRewardMultiplierPopUp = 1000,
           NotEnoughEnergyPopUp = 1001, VIPSubscriptionScreen = 1002)

}  // namespace tools
