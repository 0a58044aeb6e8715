#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/state/CardState.h"
#include "protocol/json/Json.h"
#include "protocol/time/DateTime.h"

namespace player {

struct SubscriptionConfig {
    float AdsHCMultiplier = 1;
    std::vector<std::string> AdsCardPacks;
};
BOOST_DESCRIBE_STRUCT(SubscriptionConfig, (), (AdsHCMultiplier, AdsCardPacks))

/// The economy and what a new account starts with (title data "PlayerConfig").
struct PlayerConfig {
    int CapMaxEnergy = 1000;                     ///< Regeneration and ordinary gains stop here.
    float MaxEnergyValueAllowedBySystem = 5000;  ///< No gain passes this.
    float EnergyRecoveredPerHour = 0;
    int startingSC = 10000;  ///< The server grants the starting balances.
    int startingHC = 100;
    std::vector<std::string> startingStudents;
    std::vector<std::string> startingCards;
    std::string defaultBanner;
    std::string defaultCardBack;
    std::string defaultQuote;
    std::string defaultFightStage;  ///< Empty, or a whole stage key: unlike the other defaults it gets no prefix.
    std::string defaultAvatarFrame;
    std::vector<std::string> startingFightStages;
    float RushCostPerMinuteHC = 0;
    float HCtoEnergyRatio = 0;
    float HCtoSCRatio = 0;
    int CardsCollectionCap = 0;
    int AmountOfHCForWatchingRoomAd = 1;
    int AdsPerPeriod = 5;
    int HoursToResetAdsPeriod = 12;
    int FightsForRatingCounter = 5;
    float QTEMaxDificultySpeed = 2;
    protocol::DateTime CyclesStartDate;
    int FeaturedCycleDays = 7;
    std::optional<SubscriptionConfig> subscriptionConfig;
    int latestStoreNotificationCounter = 0;
    int maxFriends = 100;

    float RushCostPerMinuteEnergy() const { return RushCostPerMinuteHC * HCtoEnergyRatio; }
    float RushCostPerMinuteSC() const { return RushCostPerMinuteHC * HCtoSCRatio; }
    float QTEDificultyMultiplier() const { return QTEMaxDificultySpeed - 1; }
    /// The starting cards at their first level, each in a random class.
    std::vector<CardState> StartingCards() const;
};
BOOST_DESCRIBE_STRUCT(PlayerConfig, (),
                      (CapMaxEnergy, MaxEnergyValueAllowedBySystem, EnergyRecoveredPerHour, startingSC, startingHC,
                       startingStudents, startingCards, defaultBanner, defaultCardBack, defaultQuote, defaultFightStage,
                       defaultAvatarFrame, startingFightStages, RushCostPerMinuteHC, HCtoEnergyRatio, HCtoSCRatio,
                       CardsCollectionCap, AmountOfHCForWatchingRoomAd, AdsPerPeriod, HoursToResetAdsPeriod,
                       FightsForRatingCounter, QTEMaxDificultySpeed, CyclesStartDate, FeaturedCycleDays,
                       subscriptionConfig, latestStoreNotificationCounter, maxFriends))

}  // namespace player
