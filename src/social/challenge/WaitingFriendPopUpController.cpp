/*
 * Shows the challenger a waiting view that ends in a fight, a rejection or a cancellation. The
 * outcome comes through PhotonChatManager's events, or from its latest answer when that was there
 * before the scene. The handlers share _face as their guard, so once one outcome has been taken, a
 * second answer or a late change of status is ignored. Leaving through
 * CloseWaitingFriendPopUpScene also marks the challenge as settled, which keeps OnDestroy from
 * cancelling it.
 */
#include "social/challenge/WaitingFriendPopUpController.h"

#include "platform/device/Device.h"
#include "player/backend/BackendTypes.h"
#include "player/backend/GameVersionComparer.h"
#include "shell/config/GameConfig.h"
#include "social/avatar/AvatarConfig.h"
#include "social/avatar/AvatarPictures.h"
#include "social/presence/PhotonChatManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/Links.h"

namespace social {

engine::Routine WaitingFriendPopUpController::InitializeScene() {
    _waitingContent->setVisible(true);
    _rejectedContent->setVisible(false);
    _waitingDescriptionLabel->SetText(tools::Text("ChallengeRequest.Waiting", Model()->_friendName));
    StartCoroutine(AvatarConfig::FetchAvatar(Model()->_friendAvatar, _friendAvatar));
    ShowAvatarFrame(*_friendAvatarFrame, Model()->_friendAvatarFrame);
    _cancelBtn->setVisible(false);
    // The delay holds back only the button: OnBack does not look at it and can cancel earlier.
    engine::InvokeAfter(this, _cancelBtnDelay, [this] { _cancelBtn->setVisible(true); });

    using Self = WaitingFriendPopUpController;
    // Subscribing comes before the look-up below, so an answer cannot fall between the two.
    PhotonChatManager::OnFriendAcceptedChallenge.Subscribe(this, &Self::OnChallengeAcceptedByFriend);
    PhotonChatManager::OnFriendDeclineChallenge.Subscribe(this, &Self::OnChallengeDeclinedByFriend);
    PhotonChatManager::OnFriendStatusChanged.Subscribe(this, &Self::OnFriendStatusChanged);

    // An automatic decline can be quicker than this scene.
    const auto* chat = PhotonChatManager::Instance();
    if (const auto answer = chat->LatestAnswer()) {
        answer->accepted ? OnChallengeAcceptedByFriend() : OnChallengeDeclinedByFriend(answer->declineRecord);
    } else {
        // A friend who is already offline may cause no further event, so the present status goes
        // through the same handler.
        OnFriendStatusChanged(Model()->_friendId, chat->StatusOf(Model()->_friendId));
    }
    co_return;
}

void WaitingFriendPopUpController::OnChallengeAcceptedByFriend() {
    if (_face != Face::Waiting) return;
    // Set before EnterFight waits for the transition, so a cancel, a decline or an offline status
    // in the meantime is ignored.
    _face = Face::Leaving;
    StartCoroutine(EnterFight());
}

engine::Routine WaitingFriendPopUpController::EnterFight() {
    co_await engine::While(tools::TransitionManager::IsWorking);  // Or the fight menu would not open.
    CloseWaitingFriendPopUpScene();
    player::RunIfSet(Model()->OnChallengeAcceptedByFriend);
}

void WaitingFriendPopUpController::OnChallengeDeclinedByFriend(const std::string& record) {
    if (_face == Face::Waiting) ShowRejection(ChallengeRequestDeclinedData::Read(record));
}

void WaitingFriendPopUpController::OnFriendStatusChanged(const std::string& friendId, PlayerStatus status) {
    // Events about other friends, and any status but Offline, leave the waiting view as it is.
    if (_face != Face::Waiting || friendId != Model()->_friendId || status != PlayerStatus::Offline) return;
    spdlog::info("Challenge Request rejected because friend status: {}", status);
    // Only the offline case runs a model action here; a decline sent by the friend goes straight
    // to ShowRejection.
    player::RunIfSet(Model()->OnChallengeCancelFriendIsNotAvailable);
    ShowRejection({std::nullopt, ChallengeRequestDeclinedData::kForFriendStatus});
}

void WaitingFriendPopUpController::ShowRejection(const ChallengeRequestDeclinedData& record) {
    spdlog::info("Challenge Request rejected because: {}", record.description);
    _face = Face::Rejected;
    const std::string& ownVersion = platform::Device::Instance().ApplicationVersion();
    const bool forVersion = record.description == ChallengeRequestDeclinedData::kForVersion;
    // Tells whose version stands in the way. If this device has 1.2.0 and the store entry is
    // 1.3.0, they differ, and the flag makes the confirm button open the store page. If both are
    // 1.3.0, the flag stays false and the text for the other player's version is chosen below.
    _gameUpdateAvaialble = forVersion && player::GameVersionComparer::Compare(
                                             ownVersion, shell::GameConfig::GameVersionInTheStores()["Android"]) != 0;
    // Apart from that one case, the record's description is itself the text key, and a record
    // without a build version passes an empty string for it.
    _rejectedDescriptionLabel->SetText(
        forVersion && !_gameUpdateAvaialble
            ? tools::Text("ChallengeRequest.RejectedForVersionOtherPlayer")
            : tools::Text(record.description, Model()->_friendName, record.buildVersion.value_or(""), ownVersion));
    _waitingContent->setVisible(false);
    _rejectedContent->setVisible(true);
}

void WaitingFriendPopUpController::OnBack() {
    // While leaving, back does nothing, because the confirm handler accepts only the Rejected
    // face.
    _face == Face::Waiting ? OnCancelButtonClicked() : OnRejectedConfirmationButtonClicked();
}

void WaitingFriendPopUpController::OnCancelButtonClicked() {
    if (_face != Face::Waiting) return;
    player::RunIfSet(Model()->OnChallengeCancelByMe);
    CloseWaitingFriendPopUpScene();
}

void WaitingFriendPopUpController::OnRejectedConfirmationButtonClicked() {
    if (_face != Face::Rejected) return;
    if (_gameUpdateAvaialble) {
        spdlog::info("Send to Update Page");
        tools::OpenLink("market://details?id=" + platform::Device::ApplicationIdentifier());
    }
    CloseWaitingFriendPopUpScene();
}

void WaitingFriendPopUpController::CloseWaitingFriendPopUpScene() {
    if (!Model()->CloseOnAction) return;
    // Has to come before Close: if the face were still Waiting, OnDestroy would run
    // OnChallengeCancelByMe a second time after a cancel.
    _face = Face::Leaving;
    Close();
}

// Swept away by another scene, the challenge must not go on without its screen.
void WaitingFriendPopUpController::OnDestroy() {
    // A rejected or leaving pop-up has had its outcome, so only an unanswered one cancels here.
    if (_face == Face::Waiting && Model()) player::RunIfSet(Model()->OnChallengeCancelByMe);
}

}  // namespace social
