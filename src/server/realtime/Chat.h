#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/realtime/Allowance.h"
#include "server/realtime/Peer.h"

namespace server {

/// Presence and private messages. It stores nothing: a message to an absent player is dropped. A player follows the
/// presence of their confirmed friends only, and only while the friendship lasts.
class Chat final : public RealtimeService {
public:
    explicit Chat(FriendCheck checkFriends) : _checkFriends(std::move(checkFriends)) {}

    /// How many private messages and changes of what is followed each player may send. Past it they are dropped and
    /// logged. None by default: in the game's own process nobody else is there to spoil.
    void SetAllowance(Allowance allowance) { _allowance = allowance; }

    void OnSignedIn(Peer& peer) override;
    bool OnFrame(Peer& peer, std::string_view frame) override;
    void OnGone(Peer& peer) override;

    /// The two players are friends no longer: neither follows the other's presence from now on, nor is let to by an
    /// answer of the backend that was asked before.
    void EndFriendship(const std::string& oneId, const std::string& otherId);

protected:
    const std::vector<Peer*>& ConnectionsOf(const std::string& userId) const override {
        return _users.at(userId).connections;
    }

private:
    /// Kept while the player is connected or followed.
    struct User {
        int status = 0;
        std::vector<Peer*> connections;  // More than one while a dead connection has not yet timed out.
        std::vector<Peer*> followers;
        Pace pace;
    };

    /// What one connection follows, and asks to follow while the backend checks.
    struct Following {
        struct Asked {
            std::uint64_t check = 0;  // The question whose answer counts.
            bool wanted = true;       // Not removed since.
        };
        std::set<std::string> followed;
        std::map<std::string, Asked> asked;
    };

    bool IsWithinAllowance(Peer& peer, std::string_view frame);
    bool ChangeStatus(Peer& peer, std::string_view frame);
    bool ChangeFollowed(Peer& peer, std::string_view frame);
    void OnFriendsChecked(Peer& peer, std::uint64_t check, const std::vector<std::string>& asked,
                          const std::vector<std::string>& friends);
    void Follow(Peer& peer, Following& following, const std::string& userId);
    bool Forward(Peer& peer, std::string_view frame);
    void Publish(const std::string& userId, int status);
    void StopFollowing(const std::string& followerId, const std::string& userId);
    void Unfollow(Peer& peer, const std::string& userId);
    void ForgetIfUnused(const std::string& userId);

    FriendCheck _checkFriends;
    Allowance _allowance;
    std::uint64_t _lastCheck = 0;
    std::unordered_map<std::string, User> _users;
    std::unordered_map<const Peer*, Following> _followingOf;
};

}  // namespace server
