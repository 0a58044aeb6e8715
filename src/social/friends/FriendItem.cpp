/*
 * Shows a friend's row with its presence and starts a challenge or a removal from it. A challenge
 * sets the user to playing and sends the request before the waiting pop-up opens; from then on
 * that pop-up's callbacks take the search back or enter the fight. A removal first asks for
 * confirmation, and the row itself is not changed by the answer.
 */
#include "social/friends/FriendItem.h"

#include "player/backend/PlayFabManager.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "social/avatar/AvatarPictures.h"
#include "social/challenge/WaitingFriendPopUpController.h"
#include "social/friends/FriendsController.h"
#include "social/presence/PhotonChatManager.h"
#include "tools/scenes/TransitionManager.h"

namespace social {
namespace {

// Takes back the user's own side of a challenge: the awaited friend, the search and the playing
// status. It serves alone when the friend is offline, and as the first half of
// CancelChallengeRequest.
void CancelChallengeRequestBecauseMyFriendIsOffline() {
    auto* chat = PhotonChatManager::Instance();
    chat->ResetWaitingResponseOfFriendId();
    chat->StopSearching();
    chat->ChangeUserStatusFromPlayingToOnline();
}

// The id comes from the caller, because the awaited friend has already been reset when the message
// is sent.
void CancelChallengeRequest(const std::string& friendId) {
    CancelChallengeRequestBecauseMyFriendIsOffline();
    PhotonChatManager::Instance()->SendCancelChallengeRequest(friendId);
}

// Uses the backend call that also declines a request. The list and the friend are told only when
// it has succeeded, so a failure leaves both as they were.
void RemoveConfirmed(const FriendItemData& data) {
    player::PlayFabManager::Instance()->DeclineFriendRequest(
        data.playerID,
        [data] {
            player::RunIfSet(data.OnFriendRemoved, data.playerID);
            PhotonChatManager::Instance()->SendPrivateMessage(data.playerID, PhotonChatMessageType::FriendRemoved);
        },
        FriendsController::TellAnswerFailed);
}

}  // namespace

void FriendItem::Setup(const FriendItemData& data) {
    SocialdItem::Setup(data);
    setObjectName("friend." + QString::fromStdString(data.displayName));
    ToggleNewItemNotification(data._isNew);
    UpdateFriendStatus(data.userStatus);
}

// Everything in the row that depends on presence is set here, so a change of status needs this
// call and not a new Setup.
void FriendItem::UpdateFriendStatus(PlayerStatus status) {
    _data.userStatus = status;
    _avatarStatusBorder = PhotonChatManager::Instance()->GetStatusColor(status);
    _statusLabel->SetTextKey(StatusTextKey(status));
    btnChallenge->SetInteractable(CanBeChallenged(status));
    _offlineOverlay->setVisible(!IsInOnlineGroup(status));
    emit statusChanged();
}

void FriendItem::ChallengeFriend() {
    if (tools::TransitionManager::IsWorking()) return;  // The pop-up that can cancel it would not open.
    ToggleNewItemNotification(false);
    auto* chat = PhotonChatManager::Instance();
    chat->ChangeUserStatusFromOnlineToPlaying();
    chat->SendChallengeRequest(_data.playerID);

    // One stored address carries both the picture and its frame, and the pop-up takes them
    // separately.
    const AvatarAddress pictures = AvatarAddress::Parse(_data.avatarImgAddress);
    WaitingFriendPopUpSceneModel model;
    model._friendId = _data.playerID;
    model._friendName = _data.displayName;
    model._friendAvatar = pictures.avatar;
    model._friendAvatarFrame = pictures.frame;
    model.OnChallengeCancelFriendIsNotAvailable = CancelChallengeRequestBecauseMyFriendIsOffline;
    // std::bind_front and the capture below each keep their own copy of the id, so neither
    // callback needs the row.
    model.OnChallengeCancelByMe = std::bind_front(CancelChallengeRequest, _data.playerID);
    model.OnChallengeAcceptedByFriend = [id = _data.playerID] {
        PhotonChatManager::Instance()->EnterAcceptedFight(id);
    };
    tools::OpenPopup(tools::SceneIdentifier::WaitingFriendPopUp, std::move(model), {.useTransitionOverlay = true});
}

void FriendItem::RemoveFriend() {
    ToggleNewItemNotification(false);
    // The whole data is bound by value, because RemoveConfirmed needs both the id and
    // OnFriendRemoved after the row may be gone.
    shell::MasterPopupSceneModel question(tools::Text("Social.Delete.Title"),
                                          tools::Text("Social.Delete.Desc", _data.displayName),
                                          std::bind_front(RemoveConfirmed, _data));
    question.pivot = "Mid";
    tools::OpenPopup(tools::SceneIdentifier::SimpleOptionPopUp, std::move(question), {.useTransitionOverlay = true});
}

}  // namespace social
