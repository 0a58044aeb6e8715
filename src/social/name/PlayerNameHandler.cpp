#include "social/name/PlayerNameHandler.h"

#include "player/backend/PlayFabManager.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "tools/names/BadWordFilter.h"
#include "tools/scenes/TransitionManager.h"

namespace social {

void PlayerNameHandler::Awake() {
    player::PlayFabManager::OnDisplayNameFailed.Subscribe(
        this, [this](const protocol::PlayFabError&) { OnInvalidName(false); });
    player::PlayFabManager::OnDisplayNameUpdate.Subscribe(this, [this](const std::string&) { nameSent = false; });
}

bool PlayerNameHandler::ValidateName(const std::string& name) const {
    const QString lowerCase = QString::fromStdString(name).toLower();
    return lowerCase.size() >= _minCharLimit &&
           lowerCase != QString::fromStdString(player::PlayFabManager::c_NonLoggedPlayerName()).toLower() &&
           !tools::BadWordFilter::Instance()->HasBadWord(lowerCase.toStdString(), true);
}

void PlayerNameHandler::ValidateAndSendName(const std::string& name) {
    if (nameSent) return;
    nameSent = true;
    if (ValidateName(name)) {
        player::PlayFabManager::Instance()->UpdateDisplayName(name);
    } else {
        OnInvalidName(true);
    }
}

void PlayerNameHandler::OnInvalidName(bool badWord) {
    const auto allowAnotherTry = engine::Guard(this, [this] { nameSent = false; });
    const shell::MasterPopupSceneModel notice(
        tools::Text("Common.Attention"), tools::Text(badWord ? "PlayerName.Offensive.Desc" : "PlayerName.Duplicated"),
        allowAnotherTry, allowAnotherTry);
    tools::OpenPopup(tools::SceneIdentifier::NotificationPopUp, notice, {.queueOnWorking = true});
}

}  // namespace social
