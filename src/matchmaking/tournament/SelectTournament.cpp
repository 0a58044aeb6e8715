/*
 * Creates a tile for each mode on offer and schedules a claim reminder for a waiting prize. The
 * tiles report selection back here, where the shared list lets one selection close the others.
 */
#include "matchmaking/tournament/SelectTournament.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "fight/config/FightingModes.h"
#include "matchmaking/tournament/TournamentReminders.h"
#include "shell/config/GameConfig.h"

namespace matchmaking {
namespace {

bool HasPrizeWaiting(const fight::FightModeConfig& mode) {
    const auto& event = mode.eventConfig;
    // Tiers count from 0, so with three reward tiers a result of 2 has a prize and 3 has none.
    return event && event->IsEventClaimable() && event->GetTier(mode.Stat()) < std::ssize(event->rewardsPerTier);
}

}  // namespace

engine::Routine SelectTournament::InitializeScene() {
    const auto& modes = shell::GameConfig::FightingModes().Modes;
    for (const fight::FightModeConfig& mode : modes) {
        // `isEvent` comes first, so `eventConfig` is read for events only.
        if (!mode.isEvent() || mode.eventConfig->IsEventActive()) {
            AddTile(mode);
        }
    }
    // Only the first such mode in config order gets the reminder.
    if (const auto won = std::ranges::find_if(modes, HasPrizeWaiting); won != modes.end()) {
        RemindUntil(store::PushNotificationIdentifier::TournamentClaim, won->eventConfig->claimingActiveTime);
    }
    co_return;
}

void SelectTournament::AddTile(const fight::FightModeConfig& mode) {
    auto* tile = engine::Instantiate<TournamentItem>(_fightModeTemplate, _tournamentsContainer);
    tile->Setup(mode, {
                          .onSelect = [this] { OnSelectAnyItem(); },
                          .onConfirmSelect = Model()->OnSelectTournament,
                          .onClaimingEventTimeEnded = [tile] { tile->SetActive(false); },
                      });
    _tournamentItemsList.push_back(tile);
}

// Closes the clicked tile as well, which then sets its own new state in `TournamentItem::Select`.
void SelectTournament::OnSelectAnyItem() {
    for (TournamentItem* tile : _tournamentItemsList) {
        tile->ToggleActiveOnSelect(false);
    }
}

}  // namespace matchmaking
