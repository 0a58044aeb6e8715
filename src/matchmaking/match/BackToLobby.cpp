/*
 * Leaves the current match and fades the music out, on request also setting the chat status back
 * to online first.
 */
#include "matchmaking/match/BackToLobby.h"

#include "matchmaking/match/MatchmakingManager.h"
#include "shell/audio/AudioManager.h"
#include "social/presence/PhotonChatManager.h"

namespace matchmaking {

void BackToLobby::ToLobby() {
    constexpr float musicFadeSeconds = 0.5f;
    // Raised before LeaveRoom disconnects, because OnDisconnected reads it before announcing a
    // lost connection.
    MatchmakingManager::Instance()->s_playerQuit = true;
    MatchmakingManager::Instance()->LeaveRoom(true);
    shell::AudioManager::Instance()->FadeMusicVolume(0, musicFadeSeconds);
}

void BackToLobby::ChangeStatusToAvailableAndGoBackToLobby() {
    social::PhotonChatManager::Instance()->ChangeUserStatusFromPlayingToOnline();
    ToLobby();
}

}  // namespace matchmaking
