/*
 * Shows a friend request and passes the answer to the model's actions. Accepting first fetches the
 * friends list and checks its size against the limit, so OnAccept runs only after a successful
 * answer; declining runs OnDecline at once. OnGone runs at destruction, whichever answer was
 * given, or none.
 */
#include "social/friends/FriendRequestPopUpController.h"

#include "player/backend/PlayFabManager.h"
#include "player/config/PlayerConfig.h"
#include "shell/config/GameConfig.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "social/avatar/AvatarConfig.h"
#include "social/avatar/AvatarPictures.h"
#include "social/friends/InviteFriendPopUpController.h"
#include "tools/scenes/TransitionManager.h"

namespace social {
namespace {

void ShowRequestError(const char* key) {
    shell::MasterPopupSceneModel notice(tools::Text("Common.Attention"), tools::Text(key));
    notice.pivot = "Bot";
    tools::OpenPopup(tools::SceneIdentifier::NotificationPopUp, std::move(notice), {.useTransitionOverlay = true});
}

}  // namespace

engine::Routine FriendRequestPopUpController::InitializeScene() {
    _titleLabel->SetText(Model()->TitleText);
    _descLabel->SetText(Model()->DescriptionText);
    // A request without a profile keeps its texts and leaves both pictures untouched.
    if (!Model()->friendInfo.Profile) co_return;
    const AvatarAddress address = AvatarAddress::Parse(Model()->friendInfo.Profile->AvatarUrl);
    // Done before the awaited fetch, so the frame does not wait for the picture.
    ShowAvatarFrame(*_avatarFrame, address.frame);
    co_await AvatarConfig::FetchAvatar(address.avatar, _avatar);
}

void FriendRequestPopUpController::OnAccept() {
    // Covers the screen while the list is fetched. Each callback takes the overlay off before
    // anything else, even if the pop-up has gone, or it would stay up.
    tools::TransitionManager::Instance()->DisplayOverlay(true);
    player::PlayFabManager::Instance()->GetFriendsList(
        [popUp = QPointer(this)](const std::vector<protocol::FriendInfo>& entries) {
            tools::TransitionManager::Instance()->DisplayOverlay(false);
            // The QPointer turns null when the pop-up is destroyed, so a late answer accepts
            // nothing.
            if (popUp) popUp->OnFriendsCounted(entries.size());
        },
        [](const protocol::PlayFabError&) {
            tools::TransitionManager::Instance()->DisplayOverlay(false);
            ShowRequestError(InviteFriendPopUpController::error_message_try_again_later);
        });
}

// With a limit of 50, 50 entries pass, since 49 of them are others, and 51 are refused.
// std::cmp_greater compares by value, so a difference in signedness cannot distort the result.
void FriendRequestPopUpController::OnFriendsCounted(std::size_t entries) {
    // This request is one of the entries, so the limit itself is allowed.
    if (std::cmp_greater(entries, shell::GameConfig::PlayerConfig().maxFriends)) {
        // The pop-up stays open after this notice, so the request can still be declined.
        ShowRequestError(InviteFriendPopUpController::error_message_max_friends_reached);
        return;
    }
    player::RunIfSet(Model()->OnAccept, Model()->friendInfo);
    if (Model()->CloseOnAction) Close();
}

// Closing counts as declining and needs no look at the friends list.
void FriendRequestPopUpController::OnClose() {
    player::RunIfSet(Model()->OnDecline, Model()->friendInfo);
    if (Model()->CloseOnAction) Close();
}

void FriendRequestPopUpController::OnDestroy() {
    if (Model()) player::RunIfSet(Model()->OnGone);
}

}  // namespace social
