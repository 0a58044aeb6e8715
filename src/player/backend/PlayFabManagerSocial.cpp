/*
 * Sends the player's statistics, leaderboard and friend requests to the backend. Most methods
 * build one request and wrap the caller's callback in an adapter that takes only the needed part
 * out of the answer, such as the rows, the friends or an id. Sending and accepting or declining
 * invitations go through backend functions called by name instead. Unless a method supplies
 * OnPlayFabError itself, the caller's error handler is passed on as it is.
 */
#include "player/backend/BackendReply.h"
#include "player/backend/PlayFabManager.h"
#include "player/progress/VZProfile.h"

namespace player {
namespace {

// The friend board and the board around the player rank by this statistic, while the two daily
// ranking calls use VZProfile::c_StarsStat. A board changed to the other name would rank by
// different values.
constexpr const char* kMedalsStat = "Medals";
constexpr int kMaxFriendRows = 100;

// Turns a callback for rows into a handler for the whole leaderboard answer. The lambda holds its
// own copy of the callback, since the answer arrives after the caller has returned, and an unset
// callback is skipped.
auto RowsTo(ResultAction<PlayFabManager::LeaderboardRows> callback) {
    return [callback](const protocol::LeaderboardResult& result) { RunIfSet(callback, result.Leaderboard); };
}

// Shared by accepting and declining, which differ only in the function called and the word logged.
// `outcome` is kept as a bare pointer until the answer comes, so it must outlive the request; both
// callers pass string literals, which do.
void AnswerFriendRequest(const char* function, const char* outcome, const std::string& id, Action onAnswered,
                         ErrorAction onError) {
    const auto onAnswer = [outcome, onAnswered](const protocol::FunctionAnswer&) {
        spdlog::info("Friend request {}.", outcome);
        RunIfSet(onAnswered);
    };
    // Without a handler from the caller, errors go to OnPlayFabError, so they are still reported.
    PlayFabManager::ExecuteFunction(function, {{"friendID", id}}, onAnswer,
                                    onError ? onError : PlayFabManager::OnPlayFabError);
}

}  // namespace

// IgnoringResult fits a callback without parameters to a request whose answer carries a result.
void PlayFabManager::UpdateStats(std::vector<protocol::StatisticUpdate> updates, Action onSuccess,
                                 ErrorAction onError) {
    SendRequest(protocol::UpdatePlayerStatisticsRequest{std::move(updates)}, IgnoringResult(std::move(onSuccess)),
                std::move(onError));
}

// Sends a list of one, so single and grouped updates share the same request.
void PlayFabManager::UpdateStat(protocol::StatisticUpdate update, Action onSuccess, ErrorAction onError) {
    UpdateStats({std::move(update)}, std::move(onSuccess), std::move(onError));
}

// The name goes into a list of one, which is why RequestStat can read the first entry of the
// answer as the statistic it asked for.
void PlayFabManager::GetPlayerStatistic(const std::string& statName,
                                        ResultAction<protocol::PlayerStatistics> successCallback,
                                        ErrorAction errorCallback) {
    SendRequest(protocol::GetPlayerStatisticsRequest{{statName}}, std::move(successCallback), std::move(errorCallback));
}

// The callback runs only when the answer holds a value. An empty list or an error leaves it
// uncalled, so callers should not wait on it to go on.
void PlayFabManager::RequestStat(const std::string& stat, std::function<void(int)> Callback) {
    const auto onAnswer = [Callback](const protocol::PlayerStatistics& answer) {
        if (!answer.Statistics.empty()) RunIfSet(Callback, answer.Statistics.front().Value);
    };
    GetPlayerStatistic(stat, onAnswer, OnPlayFabError);
}

// Rows start at position 0, so 10 players means positions 0 to 9. Unlike the other boards, this
// one hands over the whole answer and not just its rows.
void PlayFabManager::GetDailyRankingLeaderboard(int playersInTheTop,
                                                ResultAction<protocol::LeaderboardResult> resultCallback,
                                                ErrorAction onError) {
    SendRequest(protocol::GetLeaderboardRequest{VZProfile::c_StarsStat, 0, playersInTheTop}, std::move(resultCallback),
                std::move(onError));
}

void PlayFabManager::GetFriendLeaderboard(ResultAction<LeaderboardRows> resultCallback, ErrorAction onError) {
    SendRequest(protocol::GetFriendLeaderboardRequest{kMedalsStat, kMaxFriendRows}, RowsTo(std::move(resultCallback)),
                std::move(onError));
}

// No row count is given, so the request's own default decides how many neighbours come back.
void PlayFabManager::GetLeaderboardAroundPlayer(ResultAction<LeaderboardRows> resultCallback, ErrorAction onError) {
    SendRequest(protocol::GetLeaderboardAroundPlayerRequest{kMedalsStat}, RowsTo(std::move(resultCallback)),
                std::move(onError));
}

// Asking for a single row around the player narrows the board to the player's own entry. It still
// arrives as a list, which the caller has to check before reading its first row.
void PlayFabManager::GetCurrentPlayerDailyRankingInfo(ResultAction<LeaderboardRows> resultCallback,
                                                      ErrorAction onError) {
    SendRequest(protocol::GetLeaderboardAroundPlayerRequest{VZProfile::c_StarsStat, 1},
                RowsTo(std::move(resultCallback)), std::move(onError));
}

// The request holds nothing that depends on the caller, which is what lets one answer serve
// several of them.
void PlayFabManager::GetFriendsList(ResultAction<std::vector<protocol::FriendInfo>> resultCallback,
                                    ErrorAction onError) {
    // Many screens ask for it, after every notice of the chat: answers to those waiting together are shared.
    platform::BackendClient::Instance().SendShared(
        nullptr, protocol::GetFriendsListRequest{},
        [resultCallback](const protocol::FriendsList& list) { RunIfSet(resultCallback, list.Friends); },
        std::move(onError));
}

// The text goes out unchanged, whether name or id, and telling them apart is left to the backend
// function. `onResult` means that the function answered, not that the invitation went through: the
// caller has to read the returned text, which is empty if there was none.
void PlayFabManager::SendFriendInvite(const std::string& nameOrID, ResultAction<std::string> onResult,
                                      ErrorAction onError) {
    ExecuteFunction(
        "SendFriendRequest", {{"receiverID", nameOrID}},
        [onResult](const protocol::FunctionAnswer& answer) { RunIfSet(onResult, answer.FunctionResult.value_or("")); },
        std::move(onError));
}

void PlayFabManager::GetPlayFabIDByDisplayName(const std::string& name, ResultAction<std::string> resultCallback,
                                               ErrorAction errorCallback) {
    SendRequest(
        protocol::GetAccountInfoRequest{name},
        [resultCallback](const protocol::AccountInfo& account) { RunIfSet(resultCallback, account.PlayerId); },
        std::move(errorCallback));
}

void PlayFabManager::AcceptFriendRequest(const std::string& id, Action OnFriendRequestAccepted, ErrorAction onError) {
    AnswerFriendRequest("AcceptFriendRequest", "accepted", id, std::move(OnFriendRequestAccepted), std::move(onError));
}

void PlayFabManager::DeclineFriendRequest(const std::string& id, Action OnFriendRequestDeclined, ErrorAction onError) {
    AnswerFriendRequest("DeclineFriendRequest", "declined", id, std::move(OnFriendRequestDeclined), std::move(onError));
}

}  // namespace player
