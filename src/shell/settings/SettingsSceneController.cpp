/*
 * Gives the settings pop-up its links and its in-match state, and carries out its two actions. The
 * links come from the store settings, while the other answers are asked of the managers at the
 * moment of the call.
 */
#include "shell/settings/SettingsSceneController.h"

#include "matchmaking/match/BackToLobby.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "progression/missions/MissionsManager.h"
#include "social/presence/PhotonChatManager.h"
#include "store/settings/StoreSettings.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace shell {

// A match counts as running while its scene can be found by name. The property is CONSTANT, so QML
// is not told of a later change.
bool SettingsSceneController::InMatch() {
    return engine::Scenes::Find(protocol::EnumName(tools::SceneIdentifier::ChampionshipScene)) != nullptr;
}

QString SettingsSceneController::PrivacyUrl() {
    return QString::fromStdString(store::StoreSettings::Get().privacyURL);
}

QString SettingsSceneController::TermsUrl() {
    return QString::fromStdString(store::StoreSettings::Get().tosURL);
}

void SettingsSceneController::TryOpenCodeInput() {
    if (progression::MissionsManager::Instance()->FirstChapterComplete()) {
        tools::OpenPopup(tools::SceneIdentifier::CodeInputPopUp);
    } else {
        tools::Toast(tools::Text("Locked.FirstChapter"));
    }
}

void SettingsSceneController::ReturnToLobby() {
    // The chat status is changed before the lobby is asked for, so friends do not go on seeing a
    // player who has left as playing.
    social::PhotonChatManager::Instance()->ChangeUserStatusFromPlayingToOnline();
    matchmaking::BackToLobby::ToLobby();
}

void ShowInfoButtons::OnEnable() {
    if (matchmaking::MatchmakingManager::Instance()->IsCurrentModePracticeOrFriendFight()) {
        SetActive(false);
    }
}

}  // namespace shell
