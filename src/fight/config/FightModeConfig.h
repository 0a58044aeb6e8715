#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fight/config/FightModeType.h"
#include "player/backend/BackendTypes.h"
#include "player/staff/StaffDojo.h"
#include "progression/requirements/Requirement.h"
#include "progression/rewards/RewardsBundle.h"
#include "protocol/time/DateTime.h"

namespace player {
struct StaffState;
}

namespace fight {

/// One entry of the fight-mode menu.
struct FightModeConfig {
    using FightModeType = fight::FightModeType;

    /// The rules of a time-limited tournament. Every bound in time is inclusive.
    struct EventConfig {
        std::string eventID;
        std::string fightStage = "Tournament";
        protocol::DateTime initialActiveTime;
        protocol::DateTime endingActiveTime;
        protocol::DateTime claimingActiveTime;
        progression::RequirementBundle eventRequirements;
        std::vector<progression::RewardsBundle> rewardsPerTier;  ///< The top tier first.
        std::vector<int> medalsNeededPerTier;                    ///< Descending, parallel to the rewards.

        bool IsEventActive() const;
        bool IsEventPlayable() const;
        bool IsEventClaimable() const;
        /// The best tier that `stat` reaches; the number of tiers when it reaches none.
        int GetTier(int stat) const;

        BOOST_DESCRIBE_CLASS(EventConfig, (),
                             (eventID, fightStage, initialActiveTime, endingActiveTime, claimingActiveTime,
                              eventRequirements, rewardsPerTier, medalsNeededPerTier),
                             (), ())
    };

    /// Which students may fight.
    struct StaffFilter {
        player::StaffDojo dojoFilter = player::StaffDojo::None;  ///< None stands for the player's current dojo.
        int minStaffLevel = 1;
        int maxStaffLevel = std::numeric_limits<int>::max();

        /// The owned students of the right dojo and natural level.
        std::vector<std::shared_ptr<player::StaffState>> FilterStafff() const;
        bool HasStaffWithDojoFilter() const;
        bool HasStaffInLevelRange() const;

        BOOST_DESCRIBE_CLASS(StaffFilter, (), (dojoFilter, minStaffLevel, maxStaffLevel), (), ())
    };

    FightModeType fightMode = FightModeType::SingleFight;
    std::string imgAddress;
    std::string nameKey;
    int searchTimeout = 0;  ///< Seconds until the computer takes over.
    std::string UnlockOnlyAfterTrigger;
    int cardsNeeded = 0;  ///< 0 or less: as many as the player's league asks for.
    int energyRequiredToFight = 0;
    int energyGivenOnWinningFight = 0;
    int energyGivenOnLosingFight = 0;  ///< Also paid for a draw.
    std::optional<EventConfig> eventConfig;
    StaffFilter staffFilter;
    std::string LeaderboardStat = "Medals";

    /// The mode of an accepted challenge: any student, no cost, no time-out.
    static FightModeConfig ForFriendFight();
    static bool HasBeenShowBefore(const std::string& triggerID);

    bool EarnMedals() const { return fightMode == FightModeType::Ranked || fightMode == FightModeType::Tournament; }
    bool isEvent() const { return eventConfig.has_value(); }
    /// Whether the mode is unlocked.
    bool HasShownOnlyAfterTrigger() const;
    int Stat() const;
    int CardsRequired() const;
    std::string CardRequirementText() const;

    /// Both do nothing in a mode that earns no medals.
    void RequestStat(player::Action onDone = {}, player::ErrorAction onError = {}) const;
    void UpdateStat(int amount) const;
};
BOOST_DESCRIBE_STRUCT(FightModeConfig, (),
                      (fightMode, imgAddress, nameKey, searchTimeout, UnlockOnlyAfterTrigger, cardsNeeded,
                       energyRequiredToFight, energyGivenOnWinningFight, energyGivenOnLosingFight, eventConfig,
                       staffFilter, LeaderboardStat))

}  // namespace fight
