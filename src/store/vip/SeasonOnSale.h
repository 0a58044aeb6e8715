#pragma once

#include "progression/missions/MissionsManager.h"
#include "progression/season_pass/SeasonPassRewardsConfig.h"
#include "shell/config/GameConfig.h"

namespace store {

/// The season whose pass can be bought now: null between seasons, and throughout the first chapter.
inline const progression::SeasonPassRewardData* SeasonOnSale() {
    return progression::MissionsManager::Instance()->IsInFirstChapter()
               ? nullptr
               : shell::GameConfig::SeasonPass().TryGetCurrentSeasonPassEvent();
}

}  // namespace store
