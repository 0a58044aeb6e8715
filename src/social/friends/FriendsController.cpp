/*
 * Keeps the friends tab in step with the server. Most events only raise
 * `_updateFriendListRequest`; one routine, started by SetupFriendsTab and stopped by OnClose,
 * waits for that flag, loads the list, rebuilds the rows and then offers the incoming requests one
 * at a time. Removals and presence changes skip the reload and touch just the row concerned.
 * `_allFriends` holds the rows on show, and `_newFriendIds` gathers accepted ids, whose rows are
 * marked as new when they are built.
 */
#include "social/friends/FriendsController.h"

#include "engine/assets/Assets.h"
#include "engine/tweens/Tween.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"
#include "social/friends/FriendRequestPopUpController.h"
#include "social/presence/PhotonChatManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace social {

using player::PlayFabManager;
using protocol::FriendInfo;

namespace {

FriendItemData OwnRowData() {
    const auto* backend = PlayFabManager::Instance();
    auto* progress = player::VZProfile::Instance();
    const std::string avatar =
        backend->AvatarURL() + PlayFabManager::c_avatarURLSeparator + progress->PublicProfile().SelectedAvatarFrame();
    const auto country = backend->Country().empty() ? std::nullopt : std::optional(backend->Country());
    return {{backend->PlayerID(), backend->DisplayName(), progress->Medals(), avatar, country, true},
            PhotonChatManager::Instance()->UserStatus()};
}

SocialItemData RowDataOf(const FriendInfo& entry) {
    // A missing profile is replaced by a default one, and a profile without the statistic counts
    // as 0 medals. `medals` points into this local copy, so it must not leave the function.
    const auto profile = entry.Profile.value_or(protocol::PlayerProfileView());
    const auto medals = std::ranges::find(profile.Statistics, "Medals", &protocol::StatisticValue::StatisticName);
    return SocialItemData::Of(entry.FriendPlayFabId, entry.TitleDisplayName,
                              medals == profile.Statistics.end() ? 0 : medals->Value, profile);
}

// Uses no tab, so the request and both of its answers work even when the tab has gone in the
// meantime.
void DeclineRequest(const FriendInfo& entry) {
    PlayFabManager::Instance()->DeclineFriendRequest(
        entry.FriendPlayFabId,
        [] { PhotonChatManager::Instance()->NotifyToTheSystemThatIHaveDeclinedTheFriendRequest(); },
        FriendsController::TellAnswerFailed);
}

}  // namespace

void FriendsController::TellAnswerFailed(const protocol::PlayFabError& error) {
    PlayFabManager::OnPlayFabError(error);
    // A lost connection has a notice of its own.
    if (!error.IsServiceUnavailable()) tools::Toast(tools::Text("Error.TryAgainLater"));
}

bool FriendsController::IsConfirmed(const FriendInfo& entry) {
    return !entry.Tags || std::ranges::count(*entry.Tags, protocol::kFriendConfirmedTag) > 0;
}

bool FriendsController::IsIncomingRequest(const FriendInfo& entry) {
    // IsConfirmed is true for an entry without a tag list, so the dereference is reached only when
    // there is one. An entry that carries both tags is a friend, not a request.
    return !IsConfirmed(entry) && std::ranges::count(*entry.Tags, protocol::kFriendSenderTag) > 0;
}

void FriendsController::SetupFriendsTab() {
    _playerItem->Setup(OwnRowData());
    PhotonChatManager::OnFriendStatusChanged.Subscribe(this, &FriendsController::OnFriendStatusUpdated);
    PhotonChatManager::OnFriendRemovedCallback.Subscribe(this, &FriendsController::RemoveFriend);
    PhotonChatManager::OnFriendRequestAcceptedCallback.Subscribe(this, &FriendsController::ReloadFriends);
    // The sender's id is not used: the reload finds the request by its tags.
    PhotonChatManager::OnReceiveFriendRequest.Subscribe(
        this, [this](const std::string&) { _updateFriendListRequest = true; });
    // Raised before the routine starts, so its first wait ends without an event and the tab loads
    // at once.
    _updateFriendListRequest = true;
    StartCoroutine(KeepListFresh());
}

// Ends KeepListFresh wherever it is waiting. Each subscription made in SetupFriendsTab has its
// counterpart here, so the two lists must change together.
void FriendsController::OnClose() {
    StopAllCoroutines();
    PhotonChatManager::OnFriendStatusChanged.Unsubscribe(this);
    PhotonChatManager::OnFriendRemovedCallback.Unsubscribe(this);
    PhotonChatManager::OnFriendRequestAcceptedCallback.Unsubscribe(this);
    PhotonChatManager::OnReceiveFriendRequest.Unsubscribe(this);
}

// Loads nothing itself. Several calls that raise the flag before the routine next looks at it end
// in a single load.
void FriendsController::LoadFriends(float delay) {
    engine::Sequence(this)
        .AppendInterval(delay)
        .AppendCallback([this] { _updateFriendListRequest = true; })
        .SetRealTime();
}

// One routine does all loading and offering, so neither can overlap the other.
engine::Routine FriendsController::KeepListFresh() {
    while (true) {
        co_await engine::Until([this] { return _updateFriendListRequest; });
        // Lowered before the load, not after it: an event that comes in during the load or a
        // pop-up raises it again and so earns another round.
        _updateFriendListRequest = false;
        OnLoadStarted();
        const engine::Pending<std::optional<std::vector<FriendInfo>>> entries;
        // An error also resolves the wait, without a list, so the routine cannot hang on a failed
        // call.
        PlayFabManager::Instance()->GetFriendsList(entries.Resolver(), [entries](const protocol::PlayFabError& error) {
            spdlog::warn("Could not get friends list: {}", error.Report());
            entries.Resolve();
        });
        co_await entries;
        if (!entries.Result()) {
            OnLoadFailed();
            // No retry by itself: the old rows stay, and the routine sleeps until something raises
            // the flag again.
            continue;
        }
        ShowFriends(*entries.Result());
        for (const FriendInfo& entry : *entries.Result()) {
            // ShowFriends has run by now, so a sender who has a row is already a friend and is not
            // offered. Awaiting each offer keeps the pop-ups apart and holds back the next load
            // until the last one is gone.
            if (IsIncomingRequest(entry) && !FindRow(entry.FriendPlayFabId)) co_await OfferRequest(entry);
        }
    }
}

void FriendsController::ShowFriends(const std::vector<FriendInfo>& entries) {
    // The member is emptied first, so FindRow cannot return a row that is being destroyed.
    for (FriendItem* row : std::exchange(_allFriends, {})) {
        row->SetActive(false);
        engine::Destroy(row);
    }
    std::vector<std::string> ids;
    for (const FriendInfo& entry : entries) {
        if (!IsConfirmed(entry)) continue;
        AddFriendItem(entry);
        ids.push_back(entry.FriendPlayFabId);
    }
    PhotonChatManager::Instance()->RequestToUpdateFriendListStatus(ids);
    // Only confirmed friends count. One friend and two requests give one row and true; two
    // requests alone give false.
    OnLoaded(!ids.empty());
}

void FriendsController::AddFriendItem(const FriendInfo& entry) {
    const FriendItemData data{RowDataOf(entry), PhotonChatManager::Instance()->StatusOf(entry.FriendPlayFabId),
                              engine::Guard(this, [this](const std::string& id) { RemoveFriend(id); }),
                              _newFriendIds.contains(entry.FriendPlayFabId)};
    // The group follows the status just read; OnFriendStatusUpdated moves the row when that
    // changes.
    _allFriends.emplace_back(engine::Instantiate<FriendItem>(_friendItemTemplate, ContainerFor(data.userStatus)))
        ->Setup(data);
}

// The entry is taken by value because a coroutine keeps its parameters across waits, while a
// reference could dangle.
engine::Routine FriendsController::OfferRequest(FriendInfo entry) {
    const engine::Pending<> handled;
    FriendRequestPopUpSceneModel model;
    model.TitleText = tools::Text("Social.FriendRequest.Title");
    model.DescriptionText = tools::Text("Social.FriendRequest.Description", RowDataOf(entry).displayName);
    model.friendInfo = entry;
    model.OnAccept =
        engine::Guard(this, [this](const FriendInfo& accepted) { AcceptRequest(accepted.FriendPlayFabId); });
    model.OnDecline = DeclineRequest;
    // Resolves the wait below even if the pop-up ends without an answer. The request then keeps
    // its tags on the server, so a later load offers it again.
    model.OnGone = handled.Resolver(true);
    // In the queue, the pop-up could outlive this tab.
    co_await engine::While(tools::TransitionManager::IsWorking);
    tools::OpenPopup(tools::SceneIdentifier::FriendRequestPopUp, std::move(model), {.queueOnWorking = true});
    co_await handled;
}

void FriendsController::AcceptRequest(const std::string& id) {
    // Noted before the call, so the reload that follows the server's answer already marks the row
    // as new.
    _newFriendIds.insert(id);
    // The QPointer turns null when the tab is destroyed. The two notices go out regardless; only
    // the reload needs the tab.
    PlayFabManager::Instance()->AcceptFriendRequest(id, [id, tab = QPointer(this)] {
        if (tab) tab->_updateFriendListRequest = true;
        PhotonChatManager::Instance()->NotifyToTheSystemThatIHaveAcceptedTheFriendRequest();
        PhotonChatManager::Instance()->NotifyToMyFriendThatIHaveAcceptedTheFriendRequest(id);
    });
}

void FriendsController::ReloadFriends(const std::string& id) {
    _newFriendIds.insert(id);
    _updateFriendListRequest = true;
}

// Changes only the tab and the status subscription, with no call to the backend. A second call for
// the same id finds no row and does nothing.
void FriendsController::RemoveFriend(const std::string& id) {
    FriendItem* row = FindRow(id);
    if (!row) return;
    PhotonChatManager::Instance()->RequestToRemoveFriendListStatus({id});
    std::erase(_allFriends, row);
    engine::Destroy(row);
}

void FriendsController::OnFriendStatusUpdated(const std::string& id, PlayerStatus status) {
    FriendItem* row = FindRow(id);
    if (!row) return;
    row->UpdateFriendStatus(status);
    // A friend whose status changes lands at the end of the matching group, even when the group
    // stays the same.
    engine::SetParent(row, ContainerFor(status), false);
    engine::SetAsLastSibling(row);
}

// Gives null for an unknown id. The pointer is good only until the next reload or removal, so it
// must not be kept across a wait.
FriendItem* FriendsController::FindRow(const std::string& id) const {
    const auto row =
        std::ranges::find_if(_allFriends, [&](const FriendItem* each) { return each->Data().playerID == id; });
    return row == _allFriends.end() ? nullptr : *row;
}

QQuickItem* FriendsController::ContainerFor(PlayerStatus status) const {
    return IsInOnlineGroup(status) ? _onlineFriendsContainer : _offlineFriendsContainer;
}

}  // namespace social
