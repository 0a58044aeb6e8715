/*
 * Fills the panel for the model's tournament: rules, requirements, a row per tier and the tile
 * with its countdowns. After that the tile drives the changes, as the end of either countdown
 * calls `OnChangeTournamentState`.
 */
#include "matchmaking/tournament/TournamentInfoController.h"

#include "engine/assets/Assets.h"
#include "engine/core/Objects.h"
#include "engine/widgets/Label.h"
#include "fight/config/FightModeConfig.h"
#include "matchmaking/tournament/EntryRequirements.h"
#include "matchmaking/tournament/TierItem.h"
#include "social/league/PlayerProfileLeague.h"
#include "tools/text/DialogueManager.h"

namespace matchmaking {

engine::Routine TournamentInfoController::InitializeScene() {
    const fight::FightModeConfig& mode = *Model()->fightMode;
    const bool playable = mode.eventConfig->IsEventPlayable();
    const EntryRequirements requirements(mode);
    _description = QString::fromStdString(tools::Text("FightMode." + mode.nameKey + ".Desc"));
    _tournamentRequirements->SetText(requirements.text);
    _canFight = requirements.allMet && playable;
    // Once fighting is over the panel opens on the tiers, where the prize is claimed.
    _tab = playable ? c_rulesTab : c_tiersTab;
    emit changed();

    // The rows and `_canFight` must be ready before the tile's `Setup`, which calls
    // `onStateChange` at once when the fighting time has already passed.
    SetupTiers(mode);
    const auto onStateChange = [this] { OnChangeTournamentState(); };
    _tournamentItem->Setup(mode, {
                                     .onConfirmSelect = Model()->OnConfirmSelect,
                                     .onActiveEventTimeEnded = onStateChange,
                                     .onClaimingEventTimeEnded = onStateChange,
                                 });
    co_await _leagueSetup->Init(&mode, -1, 0, fight::EndScreenType::Winner);
}

void TournamentInfoController::SetupTiers(const fight::FightModeConfig& mode) {
    // The list is emptied before the rows are destroyed, so it doesn't hold dead pointers.
    for (TierItem* row : std::exchange(_tiers, {})) {
        engine::DestroyImmediate(row);
    }
    const auto& event = *mode.eventConfig;
    // With four reward tiers but three medal counts, three rows are made; a fourth would throw in
    // `TierItem::Setup`.
    const auto count = std::min(std::ssize(event.rewardsPerTier), std::ssize(event.medalsNeededPerTier));
    for (int tier = 0; tier < count; ++tier) {
        _tiers.push_back(engine::Instantiate<TierItem>(_tierTemplate, _tiersContainer));
        _tiers.back()->Setup(mode, tier);
    }
}

void TournamentInfoController::OnChangeTournamentState() {
    // Shared by both countdowns, and after either one there is no fight to enter.
    _canFight = false;
    emit changed();
    for (TierItem* row : _tiers) {
        row->CheckIfClaimable();
    }
}

}  // namespace matchmaking
