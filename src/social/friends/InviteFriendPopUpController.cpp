/*
 * Turns typed text into a friend request. SendFriendRequest makes the local checks and starts
 * Invite, which puts up an overlay, loads the friends list to test the limit and hands over to
 * Send. Send tries the text as an id first; if there is no such id, it looks the text up as a
 * display name and runs once more with the id it found. Success closes the pop-up with a toast,
 * and the failures it recognises appear in the error label.
 */
#include "social/friends/InviteFriendPopUpController.h"

#include "player/backend/PlayFabManager.h"
#include "player/config/PlayerConfig.h"
#include "shell/config/GameConfig.h"
#include "social/presence/PhotonChatManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace social {
namespace {

// These four are compared with the server's answer, so the spelling must match it exactly; a
// differing answer falls through to the last branch of Send.
constexpr std::string_view friend_request_success = "success";
constexpr std::string_view friend_request_ID_not_found = "notFound";
constexpr std::string_view friend_request_pending_response = "pendingResponse";
constexpr std::string_view friend_request_already_friends = "alreadyFriends";
/// Not an answer of the server, which refuses a request to a player who has too many waiting.
constexpr std::string_view friend_request_too_many_waiting = "tooManyWaiting";

// Ignores case, so "ANN" names a player called "Ann". QString does the lowering because it also
// handles letters beyond ASCII.
bool NamesThePlayer(const std::string& typed) {
    const auto lower = [](const std::string& text) { return QString::fromStdString(text).toLower(); };
    const auto* backend = player::PlayFabManager::Instance();
    return lower(typed) == lower(backend->DisplayName()) || lower(typed) == lower(backend->PlayerID());
}

}  // namespace

void InviteFriendPopUpController::SendFriendRequest() {
    const std::string typed = _inputField->Text();
    // While an invitation is under way further taps are dropped, so two requests cannot share one
    // overlay.
    if (typed.empty() || _invitation) return;
    if (NamesThePlayer(typed)) return ShowError(error_message_invalid_user);
    _invitation = StartCoroutine(Invite(typed));
}

engine::Routine InviteFriendPopUpController::Invite(std::string typed) {
    tools::TransitionManager::Instance()->DisplayOverlay(true);
    const engine::Pending<std::optional<std::vector<protocol::FriendInfo>>> entries;
    player::PlayFabManager::Instance()->GetFriendsList(entries.Resolver(), entries.Resolver(std::nullopt));
    co_await entries;
    if (!entries.Result()) {
        spdlog::error("Get friends list fail.");
        ShowError(error_message_try_again_later);
    } else if (std::ssize(*entries.Result()) >= shell::GameConfig::PlayerConfig().maxFriends) {
        spdlog::warn("Friends limit reached.");
        ShowError(error_message_max_friends_reached);
    } else {
        spdlog::info("Get friends list success. Friends limit NOT reached.");
        co_await Send(typed, typed, true);
    }
    // All branches above meet here, so the overlay comes down after errors as well.
    tools::TransitionManager::Instance()->DisplayOverlay(false);
}

// `receiver` is what the server is asked for, `typed` what the player wrote. `mayBeAName` is false
// in the second round, which limits the recursion to one lookup.
engine::Routine InviteFriendPopUpController::Send(std::string receiver, std::string typed, bool mayBeAName) {
    auto* backend = player::PlayFabManager::Instance();
    const engine::Pending<std::optional<std::string>> answer;
    backend->SendFriendInvite(receiver, answer.Resolver(), [answer](const protocol::PlayFabError& error) {
        // This one error code becomes an ordinary answer with its own message; any other error
        // leaves no result and asks the player to try later.
        const bool refused = error.code == protocol::PlayFabErrorCode::NotAllowed;
        answer.Resolve(refused ? std::optional<std::string>(friend_request_too_many_waiting) : std::nullopt);
    });
    const std::optional<std::string> result = co_await answer;

    if (!result) {
        ShowError(error_message_try_again_later);
    } else if (result == friend_request_success) {
        spdlog::info("Friend request success.");
        PhotonChatManager::Instance()->SendPrivateMessage(receiver, PhotonChatMessageType::FriendRequest);
        Close();
        // Shows `typed`, so after a lookup the toast still names what the player wrote and not the
        // id.
        tools::Toast(tools::Text("Message.FriendRequestSent", typed));
    } else if (result == friend_request_ID_not_found && mayBeAName) {
        spdlog::info("First request failed, will assume the text is a display name instead of an ID.");
        const engine::Pending<std::optional<std::string>> id;
        backend->GetPlayFabIDByDisplayName(typed, id.Resolver(), id.Resolver(std::nullopt));
        co_await id;
        if (id.Result()) {
            // Awaited inside the first round, so the overlay stays up until the second attempt is
            // over.
            co_await Send(*id.Result(), typed, false);
        } else {
            ShowError(error_message_invalid_user);
        }
    } else if (result == friend_request_ID_not_found) {
        spdlog::warn("ID not found. Will NOT assume this is a name.");
        ShowError(error_message_invalid_user);
    } else if (result == friend_request_pending_response) {
        spdlog::info("Pending response.");
        ShowError(error_message_pending_response);
    } else if (result == friend_request_already_friends) {
        spdlog::info("Already friends.");
        ShowError(error_message_already_friends);
    } else if (result == friend_request_too_many_waiting) {
        spdlog::info("The other player has too many requests waiting.");
        ShowError(error_message_too_many_waiting);
    } else {
        spdlog::error("Case not handled. FunctionResult: {}", *result);
    }
}

void InviteFriendPopUpController::ShowError(const char* key) {
    _errorMessageLabel->SetTextKey(key);
    _errorMessageLabel->SetActive(true);
}

// The back key can close it while the overlay is up.
void InviteFriendPopUpController::OnDestroy() {
    // Invite can no longer reach its own last line once the pop-up is destroyed, so the overlay
    // has to be lowered here.
    if (_invitation) tools::TransitionManager::Instance()->DisplayOverlay(false);
}

}  // namespace social
