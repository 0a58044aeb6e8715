/*
 * Fills the widgets that are present, skipping null ones, and fetches the avatar at the end.
 */
#include "social/player_panel/BasicPlayerDataPresenter.h"

#include "fight/config/FightingModes.h"
#include "shell/config/GameConfig.h"
#include "social/avatar/AvatarConfig.h"
#include "social/avatar/AvatarPictures.h"
#include "social/league/LeagueStanding.h"

namespace social {

engine::Routine BasicPlayerDataPresenter::Setup(BasicPlayerData data) {
    if (_avatarFrame) ShowAvatarFrame(*_avatarFrame, data.avatarFrame);
    if (_playerName) _playerName->SetText(data.playerName);
    // The icon is not part of the data: the league is looked up from the medals.
    if (_currentLeague)
        _currentLeague->SetKey(LeagueIconAddress(shell::GameConfig::FightingModes().FindLeague(data.medals)));
    // Last, because it alone may have to wait.
    if (_avatar) co_await AvatarConfig::FetchAvatar(data.avatarURL, _avatar);
}

}  // namespace social
