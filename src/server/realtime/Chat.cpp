/*
 * Passes statuses and private messages between signed-in players. `_users` holds each player's
 * connections and followers, and `_followingOf` holds the reverse, what each connection follows,
 * so the two must change together. A request to follow waits in `asked` until the friend check
 * answers, then moves to `followed` or is dropped. A record in `_users` goes once it has neither
 * connections nor followers.
 */
#include "server/realtime/Chat.h"

#include "protocol/realtime/Frames.h"

namespace server {
namespace {

constexpr std::size_t kMaxFollowed = 1024;
constexpr std::size_t kMaxUserIdBytes = 64;
constexpr std::size_t kMaxMessageBytes = 4096;

}  // namespace

void Chat::OnSignedIn(Peer& peer) {
    _users[peer.UserId()].connections.push_back(&peer);
}

bool Chat::OnFrame(Peer& peer, std::string_view frame) {
    switch (protocol::KindOf(frame)) {
        case protocol::FrameKind::Status: return ChangeStatus(peer, frame);
        // One dropped for a flood leaves the connection open: the sender may have meant it.
        case protocol::FrameKind::Follow: return !IsWithinAllowance(peer, frame) || ChangeFollowed(peer, frame);
        case protocol::FrameKind::PrivateMessage: return !IsWithinAllowance(peer, frame) || Forward(peer, frame);
        default: return false;
    }
}

// What the peer follows is undone first, so a player who follows their own id is not sent their
// own departure. The peer is still in `connections` meanwhile, which keeps its record from being
// forgotten before `at` looks it up.
void Chat::OnGone(Peer& peer) {
    if (const auto following = _followingOf.extract(&peer)) {
        for (const std::string& userId : following.mapped().followed) {
            Unfollow(peer, userId);
        }
    }
    User& user = _users.at(peer.UserId());
    std::erase(user.connections, &peer);
    if (user.connections.empty()) {
        // Status 0 is also what a new record starts with, so a friend who follows later is told
        // the same.
        Publish(peer.UserId(), 0);
        ForgetIfUnused(peer.UserId());
    }
}

// The status belongs to the player, not the connection: with two connections, the last change
// counts for both.
bool Chat::ChangeStatus(Peer& peer, std::string_view frame) {
    const auto change = protocol::DecodeFrame<protocol::StatusFrame>(frame);
    if (!change || change->status < 0 || change->status > protocol::StatusFrame::kMaxStatus) {
        return false;
    }
    Publish(peer.UserId(), change->status);
    return true;
}

bool Chat::IsWithinAllowance(Peer& peer, std::string_view frame) {
    // The pace is the player's, shared by all their connections, and `Take` counts, so call this
    // once a frame. With a burst of 5 and 1000 ms, five frames pass at once. A sixth would start
    // 5000 ms before the allowance is full, more than the 4000 allowed, and is dropped; one second
    // later it passes.
    if (_allowance.burst == 0 || _users.at(peer.UserId()).pace.Take(_allowance, Pace::Clock::now())) {
        return true;
    }
    peer.NoteRefusal(
        RefusalKind::Flood,
        fmt::format("{} bytes of kind '{}' from player {}, past {} at once and one each {} ms", frame.size(),
                    frame.substr(0, 1), peer.UserId(), _allowance.burst, _allowance.interval.count()));
    return false;
}

// What is followed or being checked already costs nothing more, however often it is asked for.
bool Chat::ChangeFollowed(Peer& peer, std::string_view frame) {
    const auto change = protocol::DecodeFrame<protocol::FollowFrame>(frame);
    if (!change) {
        return false;
    }
    Following& following = _followingOf[&peer];
    // Removals come before additions, so an id in both lists ends up wanted. If it was already
    // followed, it is let go and checked anew.
    for (const std::string& userId : change->remove) {
        if (following.followed.erase(userId) > 0) {
            Unfollow(peer, userId);
        }
        if (const auto asked = following.asked.find(userId); asked != following.asked.end()) {
            asked->second.wanted = false;
        }
    }
    const std::uint64_t check = ++_lastCheck;
    std::vector<std::string> unchecked;
    for (const std::string& userId : change->add) {
        if (userId.size() > kMaxUserIdBytes) {
            // Giving up halfway leaves earlier changes in place, but false makes the peer detach,
            // and `OnGone` then clears them.
            return false;
        }
        if (following.followed.contains(userId)) {
            continue;
        }
        if (const auto asked = following.asked.find(userId); asked != following.asked.end()) {
            asked->second.wanted = true;
            continue;
        }
        // Ids still being checked count too, so the answers cannot push `followed` past the limit.
        // With 1000 followed and 24 asked, one more new id ends the connection.
        if (following.followed.size() + following.asked.size() >= kMaxFollowed) {
            return false;
        }
        following.asked.emplace(userId, Following::Asked{check});
        unchecked.push_back(userId);
    }
    if (!unchecked.empty()) {
        // The answer may come before this call returns, so `asked` must already be filled, and
        // `following` is not used afterwards.
        _checkFriends(
            peer.UserId(), unchecked,
            [this, weakPeer = peer.weak_from_this(), check, unchecked](const std::vector<std::string>& friends) {
                // A peer that has gone must not get here, or `_followingOf[&peer]` would create an
                // entry that `OnGone` no longer removes.
                if (const auto alive = weakPeer.lock(); alive && alive->IsSignedIn()) {
                    OnFriendsChecked(*alive, check, unchecked, friends);
                }
            });
    }
    return true;
}

void Chat::OnFriendsChecked(Peer& peer, std::uint64_t check, const std::vector<std::string>& asked,
                            const std::vector<std::string>& friends) {
    Following& following = _followingOf[&peer];
    const std::set<std::string> confirmed(friends.begin(), friends.end());
    for (const std::string& userId : asked) {
        const auto entry = following.asked.find(userId);
        // Say check 7 asks about a friend, the friendship ends and erases the entry, and check 8
        // asks again. The answer to 7 finds 8 in the entry and is skipped; the answer to 8
        // decides.
        if (entry == following.asked.end() || entry->second.check != check) {
            continue;  // The friendship has ended since, and perhaps begun again.
        }
        const bool wanted = entry->second.wanted;
        following.asked.erase(entry);
        if (wanted && confirmed.contains(userId)) {
            Follow(peer, following, userId);
        }
    }
}

void Chat::EndFriendship(const std::string& oneId, const std::string& otherId) {
    StopFollowing(oneId, otherId);
    StopFollowing(otherId, oneId);
}

void Chat::StopFollowing(const std::string& followerId, const std::string& userId) {
    const auto follower = _users.find(followerId);
    if (follower == _users.end()) {
        return;
    }
    for (Peer* connection : follower->second.connections) {
        const auto following = _followingOf.find(connection);
        if (following == _followingOf.end()) {
            continue;
        }
        // Erasing the pending question, rather than marking it unwanted, makes its answer void
        // even if the player asks again before it comes.
        following->second.asked.erase(userId);
        if (following->second.followed.erase(userId) > 0) {
            Unfollow(*connection, userId);
        }
    }
}

void Chat::Follow(Peer& peer, Following& following, const std::string& userId) {
    // Creates a record for a friend who is not connected, so that their later status has followers
    // to reach.
    User& user = _users[userId];
    if (following.followed.insert(userId).second) {
        user.followers.push_back(&peer);
    }
    peer.Send(protocol::EncodeFrame(protocol::StatusFrame{userId, user.status}));
}

bool Chat::Forward(Peer& peer, std::string_view frame) {
    const auto message = protocol::DecodeFrame<protocol::PrivateMessageFrame>(frame);
    if (!message || message->text.size() > kMaxMessageBytes) {
        return false;
    }
    if (const auto target = _users.find(message->userId); target != _users.end()) {
        // The frame names the addressee on its way in and the sender on its way out. The sender's
        // id is taken from the peer, so a client cannot choose it.
        const std::string stamped = protocol::EncodeFrame(protocol::PrivateMessageFrame{peer.UserId(), message->text});
        for (Peer* connection : target->second.connections) {
            connection->Send(stamped);
        }
    }
    return true;
}

void Chat::Publish(const std::string& userId, int status) {
    User& user = _users.at(userId);
    user.status = status;
    const std::string frame = protocol::EncodeFrame(protocol::StatusFrame{userId, status});
    for (Peer* follower : user.followers) {
        follower->Send(frame);
    }
}

void Chat::Unfollow(Peer& peer, const std::string& userId) {
    // An id in `followed` has a record here that lists the peer, so `at` finds it. Take the id out
    // of `followed` before or along with this call, since the record may vanish.
    std::erase(_users.at(userId).followers, &peer);
    ForgetIfUnused(userId);
}

void Chat::ForgetIfUnused(const std::string& userId) {
    const auto user = _users.find(userId);
    if (user->second.connections.empty() && user->second.followers.empty()) {
        _users.erase(user);
    }
}

}  // namespace server
