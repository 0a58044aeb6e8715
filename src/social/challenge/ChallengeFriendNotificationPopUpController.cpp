/*
 * Takes an incoming challenge from opening to one answer. PostInitialization registers the pop-up
 * in the chat manager, and that pointer is the shared state that tells whether the question is
 * still open. Accepting, declining and being destroyed each check it before acting and clear it on
 * the way, so only the first of them has an effect. The countdown ends in DeclineChallenge, just
 * as a tap on the button does.
 */
#include "social/challenge/ChallengeFriendNotificationPopUpController.h"

#include "engine/tweens/Tween.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "social/avatar/AvatarConfig.h"
#include "social/avatar/AvatarPictures.h"
#include "social/presence/PhotonChatManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/time/TimeManager.h"

namespace social {

engine::Routine ChallengeFriendNotificationPopUpController::InitializeScene() {
    // The frame, the text and the full slider wait until this fetch has ended.
    co_await AvatarConfig::FetchAvatar(Model()->challengerAvatarAddress, _friendAvatar);
    ShowAvatarFrame(*_friendAvatarFrame, Model()->challengerAvatarFrameAddress);
    description->SetText(tools::Text("ChallengeRequest.Description", Model()->challengerDisplayName));
    _timerSlider->SetValue(1);
}

void ChallengeFriendNotificationPopUpController::PostInitialization() {
    auto* chat = PhotonChatManager::Instance();
    if (!chat->IsRespondingTo(Model()->challengerID)) {  // It was cancelled while this was opening.
        engine::Post(this, [this] { Close(); });
        // The pop-up leaves without having been registered, so OnDestroy sends no decline and does
        // not touch the status.
        return;
    }
    startTime = tools::Now();
    chat->openChallengeFriendNotificationPopUpSceneModel = this;
    // IsAnswerable also depends on the transition, so the property has to be announced again when
    // a scene has loaded.
    tools::TransitionManager::Instance()->OnSceneLoaded.Subscribe(this, [this] { emit answerableChanged(); });
    chat->ChangeUserStatusFromOnlineToPlaying();
    _countdown = StartCoroutine(CountDown());
}

engine::Routine ChallengeFriendNotificationPopUpController::CountDown() {
    constexpr float refreshDelay = 0.1f;
    for (float shareLeft = 1; shareLeft > 0;) {
        co_await engine::Seconds(refreshDelay);
        // The share comes from the clock and not from adding up the waits, so late ticks do not
        // lengthen the time. With a timeOut of 10 and 2.5 seconds gone it is 1 - 0.25 = 0.75;
        // after 12 seconds the clamp makes it 0 and not a negative value.
        shareLeft = 1 - std::clamp(static_cast<float>((tools::Now() - startTime).TotalSeconds()) / timeOut, 0.0f, 1.0f);
        // The tween lasts as long as one wait, so the slider glides from tick to tick.
        engine::TweenProperty(_timerSlider, "value", shareLeft, refreshDelay).SetEase(engine::Ease::Linear);
    }
    DeclineChallenge();
}

// False until PostInitialization has registered this pop-up, and false again once it is answered.
bool ChallengeFriendNotificationPopUpController::IsOpenQuestion() const {
    return PhotonChatManager::Instance()->openChallengeFriendNotificationPopUpSceneModel == this;
}

bool ChallengeFriendNotificationPopUpController::IsAnswerable() const {
    return IsOpenQuestion() && !tools::TransitionManager::IsWorking();
}

void ChallengeFriendNotificationPopUpController::AcceptChallenge() {
    // During a transition the fight menu would not open.
    if (!IsOpenQuestion() || tools::TransitionManager::IsWorking()) return;
    const auto& model = *Model();
    // Closing comes first because it clears the pointer: OnDestroy then finds no open question and
    // cannot decline what was just accepted.
    CloseChallengeFriendNotificationPopUp();
    matchmaking::MatchmakingManager::Instance()->EnterFriendFight(model.challengerID, model.challengedID, false);
    PhotonChatManager::Instance()->SendPrivateMessage(model.challengerID, PhotonChatMessageType::ChallengeAccepted);
    if (model.OnAccept) model.OnAccept();
}

void ChallengeFriendNotificationPopUpController::DeclineChallenge() {
    if (!IsOpenQuestion()) return;
    auto* chat = PhotonChatManager::Instance();
    chat->DeclineChallengeOf(Model()->challengerID, ChallengeRequestDeclinedData::kByUser);
    // Undoes the change to playing that PostInitialization made.
    chat->ChangeUserStatusFromPlayingToOnline();
    if (Model()->OnDecline) Model()->OnDecline();
    CloseChallengeFriendNotificationPopUp();
}

void ChallengeFriendNotificationPopUpController::CloseChallengeFriendNotificationPopUp() {
    // A countdown left running would go on moving the slider of a closing pop-up.
    _countdown.Stop();
    PhotonChatManager::Instance()->openChallengeFriendNotificationPopUpSceneModel = nullptr;
    emit answerableChanged();
    Close();
}

// Another scene has swept the unanswered challenge away.
void ChallengeFriendNotificationPopUpController::OnDestroy() {
    if (!IsOpenQuestion()) return;
    auto* chat = PhotonChatManager::Instance();
    chat->openChallengeFriendNotificationPopUpSceneModel = nullptr;
    chat->StopResponding();
    chat->DeclineChallengeOf(Model()->challengerID, ChallengeRequestDeclinedData::kUserIsSearching);
    chat->ChangeUserStatusFromPlayingToOnline();
}

}  // namespace social
