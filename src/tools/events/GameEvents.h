#pragma once

#include "protocol/json/Json.h"

namespace tools {

/// What can happen in the game, numbered by hundreds per area. Title data refers to both names and numbers.
NAMED_ENUM(GameEvents, None = 0, OnRoomStartConstruction = 400, OnRoomSelected = 401, OnRoomCycleFinished = 402,
           OnRoomEndedConstruction = 403, OnRoomUpgraded = 404, OnRoomClaim = 405, OnRoomPopUpOpen = 406,
           OnBuildingDisplay = 500, OnEstablishingShotEnded = 501, OnContextualMenuOpen = 502, OnBuildingFocus = 503,
           OnCurrencyMade = 600, OnCurrencySpent = 601, OnUseStaff = 700, OnStaffObtained = 701, OnStaffLevelUp = 702,
           OnStaffEarnXP = 703, OnAssignStudentOpen = 704, OnRemoveStaff = 705, OnNarrativeStarted = 800,
           OnNarrativeEnded = 801, OnNarrativeStepStarted = 802, OnNarrativeStepEnded = 803, OnSceneEnter = 900,
           OnSceneExit = 901, OnMainAccessSceneEnter = 950, OnMainAccessSceneDisplayed = 951,
           OnMainAccessSceneFocused = 952, OnMissionSetEnter = 1000, OnMissionSetExit = 1001,
           OnMissionSetCompleted = 1002, OnMissionClaim = 1003, OnCardsClaimed = 1004, OnCardsRewarded = 1005,
           OnCardsReceived = 1006, OnCardUpgraded = 1007, OnCardAddedToDeck = 1050, OnCardRemovedFromDeck = 1051,
           OnSaveDeck = 1052, OnFightEnter = 1100, OnFightEnd = 1101, OnFightWon = 1102, OnFightLost = 1103,
           OnFight_CardsReceived = 1104, OnFight_CardsSelected = 1105, OnFight_CardsShown = 1106,
           OnFight_EffectApplied = 1107, OnComboMade = 1108, OnFightScore = 1109, OnFightRoundEnd = 1110,
           OnFight_DiscardCard = 1111, OnFight_WildCardUsed = 1112, OnFight_ShowCardInfo = 1113,
           OnFight_HideCardInfo = 1114, OnTallyEnded = 1115, OnPostFightLost = 1116, OnPostFightWon = 1117,
           OnFight_WildCardWithDurationUsed = 1118, OnFight_PunchMoveUsed = 1119, OnFight_KickMoveUsed = 1120,
           OnFight_GrappleMoveUsed = 1121, OnQTEComplete = 1150, OnQTEPlayed = 1151, OnQTEPerfectComplete = 1152,
           OnQTEStart = 1153, OnRewardReceived = 1200, OnTrophyReceived = 1201, OnItemBought = 1300,
           OnStaffPurchased = 1301, OnFacebookLogin = 1400, OnFirstGameEnded = 1500, OnFightMenu_NextStep = 1501,
           OnPressPlay = 1502, OnLeagueReached = 1601, OnCustomEvent = 10000)

}  // namespace tools
