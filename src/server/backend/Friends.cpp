/*
 * Keeps friend requests and friendships as rows of one table, where a row begins unconfirmed under
 * the id of whoever asked. Sending inserts the row, accepting sets its confirmed flag, and
 * declining deletes it in either state. The writers sort the two ids with std::minmax before they
 * touch a row, while the readers look for the player in both id columns and take the other column
 * as the friend.
 */
#include "server/backend/Friends.h"

#include "server/backend/Accounts.h"
#include "server/backend/Statistics.h"

// Two players share one row, under their ids in order, so their two lists can never disagree.

namespace server {

using namespace protocol;

namespace {

// Enough for a full list of friends, and not so many that strangers can bury the player in pop-ups.
constexpr int kMaxRequestsWaiting = 100;

// Counts only what others have asked of this player, since the player's own unanswered requests
// are left out by requester_id. COUNT(*) yields a row even when nothing matches, so the value can
// be read unchecked.
int RequestsWaitingFor(Database& database, const std::string& playerId) {
    return *database.Value<int>(
        "SELECT COUNT(*) FROM friendships WHERE (first_id = ? OR second_id = ?) AND confirmed = 0 AND requester_id <> "
        "?",
        playerId, playerId, playerId);
}

}  // namespace

// Each row carries what the friends screen shows of a player, and nothing more that its owner could make large.
FriendsList Serve(CallContext& context, const GetFriendsListRequest&) {
    FriendsList list;
    // The statistic's name is tested in the join and not in WHERE, because there it would drop
    // every friend who has no medals row. The extra CASE column tells a missing row from a stored
    // 0.
    for (const auto& [first, second, requester, confirmed, hasMedals, medals] :
         context.database.Rows<std::string, std::string, std::string, bool, bool, int>(
             "SELECT first_id, second_id, requester_id, confirmed, CASE WHEN amount IS NULL THEN 0 ELSE 1 END, "
             "COALESCE(amount, 0) "
             "FROM friendships "
             "LEFT JOIN statistic_values ON player_id = CASE WHEN first_id = ? THEN second_id ELSE first_id END "
             "AND name = ? WHERE first_id = ? OR second_id = ? ORDER BY since, first_id, second_id",
             context.playerId, kMedalsStatistic, context.playerId, context.playerId)) {
        const std::string& other = first == context.playerId ? second : first;
        PlayerProfileView profile = ProfileOf(context, other);
        if (hasMedals) profile.Statistics.push_back({std::string(kMedalsStatistic), medals, 0});
        // The tag describes the other player: whoever sent the request sees the friend tagged as
        // receiver, and the one asked sees a sender.
        const char* tag = confirmed ? kFriendConfirmedTag : requester == other ? kFriendSenderTag : kFriendReceiverTag;
        list.Friends.push_back({other, profile.DisplayName, std::vector<std::string>{tag}, profile});
    }
    return list;
}

std::string SendFriendRequest(CallContext& context, const std::string& receiverId) {
    Database& database = context.database;
    // Asking oneself is answered like an unknown id, which also keeps out a row whose two ids are
    // equal.
    if (receiverId == context.playerId || !database.Value<int>("SELECT 1 FROM players WHERE id = ?", receiverId)) {
        return "notFound";
    }
    // Caller "B" asking "A" gives first "A" and second "B", the same pair as when "A" asks "B".
    const auto [first, second] = std::minmax(context.playerId, receiverId);
    if (const auto confirmed = database.Value<bool>(
            "SELECT confirmed FROM friendships WHERE first_id = ? AND second_id = ?", first, second)) {
        // A request waiting in either direction gives this answer, so asking someone who has
        // already asked does not accept their request.
        return *confirmed ? "alreadyFriends" : "pendingResponse";
    }
    // Tested after the lookup, so a pair that already has a row gets its usual answer even when
    // the receiver's list is full.
    RefuseUnless(RequestsWaitingFor(database, receiverId) < kMaxRequestsWaiting, Code::NotAllowed,
                 "that player has too many friend requests waiting for an answer");
    database.Execute("INSERT INTO friendships VALUES (?, ?, ?, 0, ?)", first, second, context.playerId,
                     context.now.Ticks);
    return "success";
}

void AcceptFriendRequest(CallContext& context, const std::string& friendId) {
    const auto [first, second] = std::minmax(context.playerId, friendId);
    // Matching requester_id against the friend stops callers from confirming their own request.
    // The test on confirmed makes a second acceptance change no row, and so be refused.
    const auto accepted = context.database.Execute(
        "UPDATE friendships SET confirmed = 1 WHERE first_id = ? AND second_id = ? AND requester_id = ? AND confirmed "
        "= 0",
        first, second, friendId);
    RefuseUnless(accepted > 0, Code::NoFriendRequest, "that player has not asked");
}

std::set<std::string> ConfirmedFriendsOf(Database& database, const std::string& playerId) {
    std::set<std::string> friends;
    for (const auto& [first, second] : database.Rows<std::string, std::string>(
             "SELECT first_id, second_id FROM friendships WHERE (first_id = ? OR second_id = ?) AND confirmed = 1",
             playerId, playerId)) {
        friends.insert(first == playerId ? second : first);
    }
    return friends;
}

void DeclineFriendRequest(CallContext& context, const std::string& friendId) {
    const auto [first, second] = std::minmax(context.playerId, friendId);
    // Either side may delete the row, and an unanswered request is recorded in endedFriendships
    // just as a confirmed friendship is. Without a row nothing is recorded.
    if (context.database.Execute("DELETE FROM friendships WHERE first_id = ? AND second_id = ?", first, second) > 0) {
        context.endedFriendships.push_back(friendId);
    }
}

}  // namespace server
