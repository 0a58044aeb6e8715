#pragma once

#include "protocol/json/Json.h"

namespace progression {

/// The kinds of local statistic. A name is the stem of its statistic's ids: "FightsWon", "FightsWon_Ranked".
NAMED_ENUM(StatisticType, None = 0, CurrencyMade = 200, CurrencySpent = 201, UseStaff = 300, StaffsLevelUp = 301,
           StaffsObtained = 302, RoomsCreated = 400, RoomsUpgraded = 401, RoomCycles = 402, CardsClaimed = 500,
           CardsRewarded = 501, CardsReceived = 502, CardsUpgraded = 503, FacebookLogIn = 600, FightsPlayed = 700,
           FightsWon = 701, QTECompleted = 800, QTEPlayed = 801, QTEPerfectCompleted = 802, CombosMade = 900,
           DamageMade = 901, RoundDamageMade = 902, WildCardUsed = 903, WildCardWithDurationUsed = 904,
           PunchMoveUsed = 905, KickMoveUsed = 906, GrappleMoveUsed = 907, TrophiesReceived = 1000,
           LeagueReached = 1001, ItemBought = 1100, MissionsClaimed = 1101, ChapterCompleted = 1102, DeckSaved = 1200,
           Custom = 10000)

}  // namespace progression
