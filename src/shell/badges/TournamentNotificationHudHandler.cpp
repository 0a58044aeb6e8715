/*
 * Combines all active events into two flags, playable and claimable, which decide whether the
 * badge shows and with which icon.
 */
#include "shell/badges/TournamentNotificationHudHandler.h"

#include "fight/config/FightingModes.h"
#include "shell/config/GameConfig.h"

namespace shell {

void TournamentNotificationHudHandler::Refresh() {
    bool playable = false;
    bool claimable = false;
    for (const auto& mode : GameConfig::FightingModes().Modes) {
        // Modes without an event, or with an inactive one, have no say.
        if (mode.eventConfig && mode.eventConfig->IsEventActive()) {
            playable |= mode.eventConfig->IsEventPlayable();
            claimable |= mode.eventConfig->IsEventClaimable();
        }
    }
    UpdateNotification(playable || claimable ? 1 : 0);
    ShowIcon(playable);
    // Ends the old alternation, or a second refresh would leave two of them swapping the icon.
    _alternation.Kill();
    if (playable && claimable) {
        AlternateIcons();
    }
}

void TournamentNotificationHudHandler::ShowIcon(bool playable) {
    _notificationIcon->SetKey((playable ? _playableIcon : _claimableIcon).toStdString());
}

// Swaps the icon while it is scaled to 0. With the default 0.5 and 1.5 a round takes 0.5 + 0.375 +
// 0.375 + 0.75 = 2 seconds, as long as one shake and its pause.
void TournamentNotificationHudHandler::AlternateIcons() {
    _alternation = engine::Sequence(this)
                       .AppendInterval(_duration)
                       .Append(engine::ScaleTo(_notificationIcon, 0, _delay / 4))
                       .AppendCallback([this] { ShowIcon(_notificationIcon->Key() != _playableIcon.toStdString()); })
                       .Append(engine::ScaleTo(_notificationIcon, 1, _delay / 4))
                       .AppendInterval(_delay / 2)
                       .SetLoops(-1);
}

}  // namespace shell
