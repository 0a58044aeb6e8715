#pragma once

#include <fmt/format.h>
#include <string>

#include "fight/config/FightModeType.h"
#include "fight/config/FightingLeague.h"

namespace matchmaking {

/// What a waiting room shows in its lobby: its creator's medals and the natural level of the creator's student.
inline constexpr const char* c_medalsFilterName = "C0";
inline constexpr const char* c_studentBeltFilterName = "C1";

/// Which waiting rooms a search may join.
inline std::string GetRoomFilter(fight::FightModeType mode, const fight::FightingLeague& league, int naturalLevel) {
    const std::string sameLevel = fmt::format("{} = {}", c_studentBeltFilterName, naturalLevel);
    switch (mode) {
        case fight::FightModeType::SingleFight:
        case fight::FightModeType::Tournament: return sameLevel;
        case fight::FightModeType::Ranked:
            return fmt::format("{} BETWEEN {} AND {} AND {}", c_medalsFilterName, league.minMedals, league.maxMedals,
                               sameLevel);
        default: return {};
    }
}

}  // namespace matchmaking
