/*
 * Carries friend notices and challenges over private messages. Incoming text is parsed, then
 * either dispatched at once or queued until the friends list has been fetched, and `Dispatch`
 * checks it before raising an event or entering the challenge steps. Two pieces of state steer
 * those steps: the friend whose answer the player awaits, and the challenger whom the player is
 * answering. Both must be cleared when their challenge ends, since they decide whether later
 * messages count or are turned away.
 */
#include "matchmaking/match/BackToLobby.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "platform/chat/ChatClient.h"
#include "platform/device/Device.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "protocol/backend/UntrustedJson.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "social/avatar/AvatarPictures.h"
#include "social/challenge/ChallengeFriendNotificationPopUpController.h"
#include "social/friends/FriendsController.h"
#include "social/presence/PhotonChatManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/time/TimeManager.h"

namespace social {
namespace {

using protocol::FriendInfo;

/// How long the challenges of a friend whom the player has just declined are declined without asking again. Long
/// enough to reach the friends screen, where a pest can be removed.
constexpr double kQuietAfterDeclineSeconds = 120;

/// Those that the friends list must bear out: from a friend, or about a friendship.
bool NeedsFriendsList(PhotonChatMessageType type) {
    using enum PhotonChatMessageType;
    // Answers and cancellations are left out because they are matched against the player's own
    // state instead: the awaited friend, the challenger on screen or the current opponent.
    return type == ChallengeRequest || type == FriendRequest || type == FriendRequestAccepted || type == FriendRemoved;
}

// Points into `friends`, so the result must not outlive that vector. Null when the id is not
// listed.
const FriendInfo* EntryOf(const std::vector<FriendInfo>& friends, const std::string& id) {
    const auto entry = std::ranges::find(friends, id, &FriendInfo::FriendPlayFabId);
    return entry == friends.end() ? nullptr : &*entry;
}

/// The challenge with the challenger's name and pictures as the backend holds them, whatever the message says.
PhotonChatMessage AsListed(PhotonChatMessage message, const FriendInfo& entry) {
    // An entry without a profile gives a default one. The message's `_message` is left alone,
    // because the version check still reads it.
    const auto profile = entry.Profile.value_or(protocol::PlayerProfileView());
    const AvatarAddress address = AvatarAddress::Parse(profile.AvatarUrl);
    message._challengerDisplayName = entry.TitleDisplayName;
    message._challengerAvatarAddress = address.avatar;
    message._challengerAvatarFrameAddress = address.frame;
    return message;
}

}  // namespace

void PhotonChatManager::SendPrivateMessage(const std::string& target, const PhotonChatMessage& message) {
    if (platform::ChatClient::Instance().SendPrivateMessage(target, protocol::ToJsonText(message))) {
        spdlog::info("Private message sent.");
    } else {
        // The message is not kept for a later try, and callers get no result, so none of them may
        // count on delivery.
        spdlog::warn("A private message was not sent: the chat is not connected.");
    }
}

void PhotonChatManager::SendPrivateMessage(const std::string& target, PhotonChatMessageType type) {
    SendPrivateMessage(target, PhotonChatMessage{._messageType = type});
}

void PhotonChatManager::NotifyToMyFriendThatIHaveAcceptedTheFriendRequest(const std::string& friendId) {
    SendPrivateMessage(friendId, PhotonChatMessageType::FriendRequestAccepted);
}

// The sender is as the server stamped it. What a message says of anyone is not taken on its word: a challenge comes
// from a friend and shows that friend as the friends list has them, and a notice about a friendship counts only when
// the friends list agrees.
void PhotonChatManager::OnPrivateMessage(const std::string& sender, const std::string& text) {
    // Skips messages that carry the player's own id as sender.
    if (sender == platform::ChatClient::Instance().UserId()) return;
    const auto message = protocol::ReadUntrusted<PhotonChatMessage>(text);
    if (!message) {
        spdlog::warn("Dropped a private message from {} that cannot be read.", sender);
        return;
    }
    // The short cut is taken only while no reader is running. Otherwise a cancellation could
    // overtake the challenge it belongs to, still waiting in the inbox, and that challenge would
    // be shown afterwards.
    if (!_inboxReader && !NeedsFriendsList(message->_messageType)) return Dispatch(sender, *message, nullptr);
    _inbox.push_back({sender, *message});
    if (!_inboxReader) _inboxReader = StartCoroutine(ReadInbox());
}

// One fetch of the list serves every message that waits for it.
engine::Routine PhotonChatManager::ReadInbox() {
    while (!_inbox.empty()) {
        // Empties the inbox before the wait. Messages that arrive during the fetch form the next
        // batch, which the loop takes up in turn.
        const std::deque<ReceivedMessage> batch = std::exchange(_inbox, {});
        std::optional<std::vector<FriendInfo>> friends;
        if (std::ranges::any_of(batch, NeedsFriendsList, [](const auto& each) { return each.message._messageType; })) {
            const engine::Pending<std::optional<std::vector<FriendInfo>>> list;
            player::PlayFabManager::Instance()->GetFriendsList(
                list.Resolver(), [list](const protocol::PlayFabError& error) {
                    spdlog::warn("Could not check private messages against the friends list: {}", error.Report());
                    // Ends the wait without a list. Messages that depend on it are then dropped,
                    // while the others of the batch are still handled.
                    list.Resolve();
                });
            co_await list;
            friends = list.Result();
        }
        for (const auto& [sender, message] : batch) Dispatch(sender, message, friends ? &*friends : nullptr);
    }
}

void PhotonChatManager::Dispatch(const std::string& sender, const PhotonChatMessage& message,
                                 const std::vector<FriendInfo>* friends) {
    // Null both for a sender who is not listed and when there is no list, so a failed fetch never
    // makes anyone a friend.
    const FriendInfo* entry = friends ? EntryOf(*friends, sender) : nullptr;
    const bool isFriend = entry && FriendsController::IsConfirmed(*entry);
    const auto drop = [&](const char* why) {
        spdlog::info("Dropped a private message of type {} from {}: {}.", static_cast<int>(message._messageType),
                     sender, why);
    };
    using enum PhotonChatMessageType;
    switch (message._messageType) {
        case ChallengeRequest:
            if (!isFriend) return drop("the sender is not a friend");
            return OnChallengeRequest(sender, AsListed(message, *entry));
        // Needs no friend check here: `OnChallengeAnswered` ignores everyone but the friend whose
        // answer is awaited.
        case ChallengeAccepted: return OnChallengeAnswered(sender, {.accepted = true});
        case ChallengeDeclined: return OnChallengeAnswered(sender, {.declineRecord = message._message.value_or("")});
        case ChallengeCancelled: return OnChallengeCancelled(sender);
        case FriendRequest:
            if (!entry || !FriendsController::IsIncomingRequest(*entry)) return drop("the sender has asked nothing");
            return OnReceiveFriendRequest(sender);
        case FriendRequestAccepted:
            if (!isFriend) return drop("the sender is not a friend");
            return OnFriendRequestAcceptedCallback(sender);
        case FriendRemoved:
            // A missing list proves nothing, so the notice is dropped then too. An absent or
            // unconfirmed entry bears it out.
            if (!friends || isFriend) return drop("the sender is still a friend");
            return OnFriendRemovedCallback(sender);
        // A number outside the enumerators matches no case and is passed over in the same way.
        case None: return;
    }
}

PhotonChatMessage PhotonChatManager::ChallengeMessage() {
    const auto* backend = player::PlayFabManager::Instance();
    // The values follow the field order of PhotonChatMessage: name, avatar, frame, type.
    return {backend->DisplayName(), backend->AvatarURL(),
            player::VZProfile::Instance()->PublicProfile().SelectedAvatarFrame(),
            PhotonChatMessageType::ChallengeRequest};
}

void PhotonChatManager::SendChallengeRequest(const std::string& friendId) {
    // The waiting state is set before the message leaves, so that an answer finds it in place.
    isThePlayerSearching = true;
    waitingResponseOfFriendId = friendId;
    // Challenging a friend ends the quiet time after a decline; otherwise that friend's own
    // challenge would be declined unseen instead of being taken as mutual agreement.
    _quietUntil.erase(friendId);
    // An older answer left here could pass its `mutual` flag on to `EnterAcceptedFight`.
    _latestAnswer.reset();
    PhotonChatMessage message = ChallengeMessage();
    // The receiver compares this with its own version and declines when they differ.
    message._message = platform::Device::Instance().ApplicationVersion();
    SendPrivateMessage(friendId, message);
}

void PhotonChatManager::SendCancelChallengeRequest(const std::string& friendId) {
    SendPrivateMessage(friendId, PhotonChatMessageType::ChallengeCancelled);
}

void PhotonChatManager::OnChallengeAnswered(const std::string& sender, ChallengeAnswer answer) {
    // Drops answers from anyone else, and late ones to a challenge that is no longer awaited.
    if (sender != waitingResponseOfFriendId) return;
    StopSearching();
    // Cleared before the events below, so that a repeated answer is ignored and a listener may
    // start a new challenge.
    ResetWaitingResponseOfFriendId();
    // Also stored ahead of the events, so that listeners can already read it.
    _latestAnswer = answer;
    if (answer.accepted) {
        spdlog::info("Friend Challenge: OnChallengeAcceptedByFriend: {}", sender);
        OnFriendAcceptedChallenge();
        return;
    }
    spdlog::info("Challenge declined.");
    // Changes the status only if it is Playing; the pending fight is then cancelled before
    // listeners hear of the decline.
    ChangeUserStatusFromPlayingToOnline();
    matchmaking::MatchmakingManager::Instance()->CancelFriendFight();
    spdlog::info("Friend Challenge: OnChallengeDeclinedByFriend");
    OnFriendDeclineChallenge(answer.declineRecord);
}

void PhotonChatManager::EnterAcceptedFight(const std::string& friendId) {
    // With a mutual challenge between "A1" and "B2", the first finds "A1" < "B2" true and names
    // itself challenger, while the second finds "B2" < "A1" false and names its friend. Both thus
    // pass "A1", "B2" in that order. Without a mutual answer the local player is the challenger.
    const std::string& me = player::PlayFabManager::Instance()->PlayerID();
    // When each challenged the other, both take the smaller id for the challenger's.
    const bool challengerIsMe = !(_latestAnswer && _latestAnswer->mutual) || me < friendId;
    matchmaking::MatchmakingManager::Instance()->EnterFriendFight(challengerIsMe ? me : friendId,
                                                                  challengerIsMe ? friendId : me, challengerIsMe);
}

// Only one challenge is ever on screen, and none before the player has come home: the start-up screens are left alone.
void PhotonChatManager::OnChallengeRequest(const std::string& sender, const PhotonChatMessage& message) {
    // The order of the branches picks the outcome. While the player awaits "F1", a challenge from
    // "F2" is declined as searching, but one from "F1" goes on to the version check and, if the
    // versions match, counts as acceptance.
    if (IsQuietAfterDecline(sender)) {
        DeclineChallengeOf(sender, ChallengeRequestDeclinedData::kByUser);
    } else if (!player::VZProfile::Instance()->isAfterSplashScreen || isThePlayerRespondingAChallengeRequest ||
               (isThePlayerSearching && waitingResponseOfFriendId != sender)) {
        DeclineChallengeOf(sender, ChallengeRequestDeclinedData::kUserIsSearching);
    } else if (message._message != platform::Device::Instance().ApplicationVersion()) {
        // A challenge without a version ends here too, as an empty optional compares unequal to a
        // version text.
        DeclineChallengeOf(sender, ChallengeRequestDeclinedData::kForVersion);
    } else if (isThePlayerSearching) {
        // Both players asked, so no pop-up is needed: the friend's challenge stands for the
        // answer.
        OnChallengeAnswered(sender, {.accepted = true, .mutual = true});
    } else {
        StartCoroutine(ShowChallenge(sender, message));
    }
}

// Takes copies, because the routine is suspended while the pop-up opens and the dispatched message
// may be gone by then.
engine::Routine PhotonChatManager::ShowChallenge(std::string challenger, PhotonChatMessage message) {
    // Set before the wait, so that another challenge arriving while the pop-up opens is declined
    // as busy.
    isThePlayerRespondingAChallengeRequest = true;
    watchingChallengeRequestOfFriendId = challenger;

    ChallengeFriendNotificationPopUpSceneModel model;
    model.challengerDisplayName = message._challengerDisplayName.value_or("");
    model.challengerAvatarAddress = message._challengerAvatarAddress.value_or("");
    model.challengerAvatarFrameAddress = message._challengerAvatarFrameAddress.value_or("");
    model.challengerID = challenger;
    model.challengedID = platform::ChatClient::Instance().UserId();
    model.OnAccept = engine::Guard(this, [this] { StopResponding(); });
    // Only a decline by the player starts the quiet time; automatic declines elsewhere do not
    // extend it.
    model.OnDecline = engine::Guard(this, [this, challenger] {
        StopResponding();
        _quietUntil[challenger] = tools::Now().AddSeconds(kQuietAfterDeclineSeconds);
    });
    co_await tools::OpenPopup(tools::SceneIdentifier::ChallengeFriendNotificationPopUp, std::move(model));

    // During another transition the pop-up does not open. The challenger has no time-out, and so is told.
    if (IsRespondingTo(challenger) && !openChallengeFriendNotificationPopUpSceneModel) {
        // Reached when the challenge was neither answered nor cancelled in the meantime. Without
        // this reset every later challenge would be turned away as busy.
        StopResponding();
        DeclineChallengeOf(challenger, ChallengeRequestDeclinedData::kUserIsSearching);
    }
}

void PhotonChatManager::DeclineChallengeOf(const std::string& challenger, const std::string& reason) {
    const ChallengeRequestDeclinedData record{platform::Device::Instance().ApplicationVersion(), reason};
    // The record travels as JSON text inside the message, which is itself turned into JSON when
    // sent.
    SendPrivateMessage(challenger, PhotonChatMessage{._messageType = PhotonChatMessageType::ChallengeDeclined,
                                                     ._message = protocol::ToJsonText(record)});
}

bool PhotonChatManager::IsQuietAfterDecline(const std::string& challenger) {
    // Expired entries go first, so that whatever remains is still quiet. After a decline at
    // 12:00:00 the friend is quiet until 12:02:00, and at that very moment no longer.
    std::erase_if(_quietUntil, [now = tools::Now()](const auto& quiet) { return quiet.second <= now; });
    return _quietUntil.contains(challenger);
}

bool PhotonChatManager::IsRespondingTo(const std::string& challenger) const {
    // The id is compared as well, so that an event about one friend does not end the answer owed
    // to another.
    return isThePlayerRespondingAChallengeRequest && watchingChallengeRequestOfFriendId == challenger;
}

void PhotonChatManager::StopResponding() {
    watchingChallengeRequestOfFriendId.clear();
    isThePlayerRespondingAChallengeRequest = false;
}

void PhotonChatManager::OnChallengeCancelled(const std::string& sender) {
    // Read before `StopResponding`, which clears the id that this compares.
    const bool wasOnScreen = IsRespondingTo(sender);
    // Also covers a pop-up that is still opening: `ShowChallenge` then finds nothing to answer and
    // sends no decline.
    if (wasOnScreen) StopResponding();
    spdlog::info("Challenge cancelled.");

    auto* popUp =
        qobject_cast<ChallengeFriendNotificationPopUpController*>(openChallengeFriendNotificationPopUpSceneModel);
    if (wasOnScreen && popUp) {
        ChangeUserStatusFromPlayingToOnline();
        popUp->CloseChallengeFriendNotificationPopUp();
    } else if (matchmaking::MatchmakingManager::Instance()->friendOpponentID == sender) {
        // The challenge had already led to a fight against this sender, so the player is told, and
        // either callback of the notice leaves the fight. A cancellation that fits neither case is
        // only logged.
        const auto quit = engine::Guard(this, [this] { QuitFriendFight(); });
        shell::MasterPopupSceneModel notice(tools::Text("ChallengeCancelled.Title"),
                                            tools::Text("ChallengeCancelled.Description"), quit, quit);
        notice.pivot = "Mid";
        // Queued, because the fight menu may still be opening.
        tools::OpenPopup(tools::SceneIdentifier::NotificationPopUp, notice,
                         {.useTransitionOverlay = true, .queueOnWorking = true});
    }
}

void PhotonChatManager::QuitFriendFight() {
    matchmaking::MatchmakingManager::Instance()->CancelFriendFight();
    // Leaves any status other than Playing as it is.
    ChangeUserStatusFromPlayingToOnline();
    matchmaking::BackToLobby::ToLobby();
}

}  // namespace social
