/*
 * Shows the player's own row and keeps its picture and presence current. A chosen status goes out
 * through Publish; the row learns of it in Update, which compares the chat manager's status with
 * the one on show.
 */
#include "social/friends/PlayerItem.h"

#include "player/backend/PlayFabManager.h"
#include "social/avatar/AvatarConfig.h"
#include "social/friends/ChangeStatusPopUpController.h"
#include "social/presence/PhotonChatManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace social {

void PlayerItem::Awake() {
    player::PlayFabManager::OnAvatarURLUpdate.Subscribe(this, [this](const std::string& address) {
        // The exchange stores the new address and returns the old one, so a repeated address
        // starts no second fetch.
        if (std::exchange(_lastAvatarURL, address) != address)
            StartCoroutine(AvatarConfig::FetchAvatar(address, avatar));
    });
}

void PlayerItem::Setup(const FriendItemData& data) {
    SocialdItem::Setup(data);
    ShowStatus(data.userStatus);
    Publish(data.userStatus);
}

void PlayerItem::Update() {
    // ShowStatus stores the status it shows, so the signal fires once for a change and not on
    // every update.
    if (const PlayerStatus status = PhotonChatManager::Instance()->UserStatus(); status != _data.userStatus)
        ShowStatus(status);
}

void PlayerItem::ShowStatus(PlayerStatus status) {
    _data.userStatus = status;
    _avatarStatusBorder = PhotonChatManager::Instance()->GetStatusColor(status);
    _statusLabel->SetTextKey(StatusTextKey(status));
    emit statusChanged();
}

void PlayerItem::Publish(PlayerStatus status) {
    PhotonChatManager::Instance()->ChangeUserStatus(status, {},
                                                    [] { tools::Toast(tools::Text("Social.StatusUpdateFailed")); });
}

void PlayerItem::OnStatusButtonClicked() {
    ChangeStatusPopUpSceneModel model;
    // Captures nothing, so the button works even if this row is gone.
    model.OnGreenButtonClickedEvent = [] { Publish(PlayerStatus::Online); };
    model.OnRedButtonClickedEvent = [] { Publish(PlayerStatus::DND); };
    tools::OpenPopup(tools::SceneIdentifier::ChangeStatusPopUp, std::move(model), {.useTransitionOverlay = true});
}

}  // namespace social
