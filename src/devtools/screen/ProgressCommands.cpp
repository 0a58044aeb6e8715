/*
 * Moves the player through dojos, chapters, missions, the tutorial, fights, tournaments and daily
 * rewards. Where a command opens a scene, offers a calendar or quits, it changes the stored state
 * first, so that what follows starts from it. Missions are completed by feeding statistics through
 * MeetRequirement, not by marking them done. The tournament commands share one filter over the
 * fight modes, which picks a single event or all of them.
 */
#include "building/scene/BuildingSceneModel.h"
#include "devtools/screen/DebugScreenController.h"
#include "engine/core/Runtime.h"
#include "fight/config/FTUEGames.h"
#include "fight/config/FightingModes.h"
#include "fight/hud/HUDController.h"
#include "player/account/PlayerProfile.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "progression/calendar/DailyRewardManager.h"
#include "progression/missions/MissionsManager.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/tutorial/GodBoxesConfiguration.h"
#include "shell/config/GameConfig.h"
#include "tools/scenes/TransitionManager.h"

namespace devtools {
namespace {

using player::StaffDojo;
using player::VZProfile;
using progression::StatisticType;

constexpr int kDefaultDamage = 999;

// The dojo is stored before the scene opens, so the profile and the scene model agree on it.
void EnterDojo(StaffDojo dojo) {
    VZProfile::Instance()->SetCurrentDojo(dojo);
    tools::OpenMainScene(tools::SceneIdentifier::BuildingScene, building::BuildingSceneModel(dojo));
}

/// The statistics that play would have raised together with this one.
std::vector<StatisticType> CompanionsOf(StatisticType type) {
    switch (type) {
        case StatisticType::CardsClaimed:
        case StatisticType::CardsRewarded: return {StatisticType::CardsReceived};
        case StatisticType::FightsWon: return {StatisticType::FightsPlayed};
        // Lists the whole chain, since MeetRequirement does not look up the companions of a
        // companion.
        case StatisticType::QTEPerfectCompleted: return {StatisticType::QTECompleted, StatisticType::QTEPlayed};
        case StatisticType::QTECompleted: return {StatisticType::QTEPlayed};
        default: return {};
    }
}

// The amount depends on how the statistic is updated. For a CheckValue of 50, Max and Set need 50
// itself and Min needs 49, while the other methods take what GetNeededToGoal reports.
int AmountThatMeets(const progression::Requirement& requirement) {
    switch (requirement.UpdatingMethod) {
        case progression::StatisticUpdateMethod::Max:
        case progression::StatisticUpdateMethod::Set: return requirement.CheckValue;
        case progression::StatisticUpdateMethod::Min: return requirement.CheckValue - 1;
        default: return requirement.GetNeededToGoal();
    }
}

/// The event with that id; all events for an empty one.
auto Tournaments(const std::string& eventID) {
    // The filter runs lazily, while the caller loops, so it holds its own copy of the id; a
    // reference to the temporary that Input() returns could be dangling by then.
    return shell::GameConfig::FightingModes().Modes | std::views::filter([eventID](const fight::FightModeConfig& mode) {
               return mode.isEvent() && (eventID.empty() || mode.eventConfig->eventID == eventID);
           });
}

void OfferCalendar(bool seasonPass) {
    auto* calendars = progression::DailyRewardManager::Instance();
    if (seasonPass) {
        calendars->TryToDisplaySeasonPass();
    } else {
        calendars->TryToDisplayDailyRewards();
    }
}

}  // namespace

// The amount is settled before any record changes, so raising a companion cannot alter it. Each
// companion gets the same amount and updating method as the statistic itself.
void MeetRequirement(const progression::Requirement& requirement) {
    const int amount = AmountThatMeets(requirement);
    for (const StatisticType companion : CompanionsOf(requirement.Type)) {
        player::PlayerProfile::Instance()->StatisticsManager().UpdateRecord(
            VZProfile::Instance()->CurrentDojo(), protocol::EnumName(companion), amount, requirement.UpdatingMethod);
    }
    requirement.UpdateStat(amount);
}

void DebugScreenController::ChangeDojo() {
    EnterDojo(VZProfile::Instance()->CurrentDojo() == StaffDojo::VantorZel ? StaffDojo::SorelDo : StaffDojo::VantorZel);
}

void DebugScreenController::GoToChapter() {
    const std::string input = Input();
    if (input.empty()) return;
    // "Vantor.3" means chapter 3 of VantorZel; another name before the dot means SorelDo. Without
    // a dot the number text is empty and refused with a warning, so neither chapter nor dojo
    // changes.
    const std::string name = input.substr(0, input.find('.'));
    const StaffDojo dojo = name == "Vantor" ? StaffDojo::VantorZel : StaffDojo::SorelDo;
    const auto chapters = static_cast<int>(shell::GameConfig::GetMissionSetList(dojo).size());
    const auto chapter = ParseNumber(name == input ? "" : input.substr(name.size() + 1), 0, chapters);
    if (!chapter) return;
    progression::MissionsManager::Instance()->SetChapter(dojo, *chapter);
    EnterDojo(dojo);
}

void DebugScreenController::CompleteMissions() {
    auto* missions = progression::MissionsManager::Instance();
    if (const auto* chapter = missions->CurrentMissionSet()) {
        for (const auto& mission : chapter->Missions) {
            // Missions already completed are left out, so this loop does not feed their statistics
            // again.
            if (!missions->IsMissionCompleted(mission)) MeetRequirement(mission.Requirement);
        }
    }
    Close();
}

void DebugScreenController::SkipFTUE() {
    auto* profile = player::PlayerProfile::Instance();
    for (const auto& box : shell::GameConfig::GodBoxConfig().GodBoxes) {
        profile->IncrementTriggerTimesSeen(box.NarrativeID, false);
    }
    profile->IncrementTriggerTimesSeen("LastFTUE", false);
    profile->SetPlayedFtueScenes(static_cast<int>(shell::GameConfig::FTUEGames().Games.size()));
    // The two fields are saved once all changes are made, and before Quit ends the run.
    profile->PartialSave("_playedFtueScenes");
    profile->PartialSave("_triggersCounter");
    engine::Quit();
}

void DebugScreenController::SkipFight() {
    const auto amount = Number(kDefaultDamage);
    if (!amount) return;
    // When no HUD is found, as outside a fight, the command merely closes the screen.
    if (auto* display = engine::FindObjectOfType<fight::HUDController>()) display->DebugDamagePlayer(*amount);
    Close();
}

void DebugScreenController::GoToNextTournamentTier() {
    for (const auto& mode : Tournaments(Input())) {
        const int tier = mode.eventConfig->GetTier(mode.Stat());
        // A lower index is a higher tier, and at 0 there is none left to reach. The update takes a
        // difference: with a statistic of 180 and 300 needed for the tier above, it passes 120.
        if (tier > 0) mode.UpdateStat(mode.eventConfig->medalsNeededPerTier[tier - 1] - mode.Stat());
    }
}

void DebugScreenController::ResetTournaments() {
    std::vector<protocol::StatisticUpdate> zeroes;
    for (const auto& mode : Tournaments(Input())) {
        VZProfile::Instance()->UnClaimEvent(mode.eventConfig->eventID);
        zeroes.push_back({mode.LeaderboardStat, 0});
    }
    player::PlayFabManager::Instance()->UpdateStats(
        std::move(zeroes), [] {}, player::PlayFabManager::OnPlayFabError);
}

void DebugScreenController::ResetDailyReward(bool seasonPass) {
    VZProfile::Instance()->ResetDailyReward(seasonPass);
    OfferCalendar(seasonPass);
    Close();
}

void DebugScreenController::ForceNextDailyReward(bool seasonPass) {
    // Only the daily calendar reads the field; a refused text stops here, before anything is moved
    // or offered.
    if (!seasonPass) {
        const auto days = Number(1);
        if (!days) return;
        VZProfile::Instance()->MoveLastDailyReceived(*days - 1);
    }
    OfferCalendar(seasonPass);
    Close();
}

}  // namespace devtools
