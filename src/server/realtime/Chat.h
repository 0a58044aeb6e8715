#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/realtime/Peer.h"

namespace server {

/// Presence and private messages. It stores nothing: a message to an absent player is dropped. A player follows the
/// presence of their confirmed friends only.
class Chat final : public RealtimeService {
public:
    explicit Chat(const FriendCheck& checkFriends) : _checkFriends(checkFriends) {}

    void OnSignedIn(Peer& peer) override;
    bool OnFrame(Peer& peer, std::string_view frame) override;
    void OnGone(Peer& peer) override;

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
    };

    /// What one connection follows, and asks to follow while the backend checks.
    struct Following {
        struct Asked {
            int checks = 0;      // Not yet answered.
            bool wanted = true;  // Not removed since.
        };
        std::set<std::string> followed;
        std::map<std::string, Asked> asked;
    };

    bool ChangeStatus(Peer& peer, std::string_view frame);
    bool ChangeFollowed(Peer& peer, std::string_view frame);
    void OnFriendsChecked(Peer& peer, const std::vector<std::string>& asked, const std::vector<std::string>& friends);
    void Follow(Peer& peer, Following& following, const std::string& userId);
    bool Forward(Peer& peer, std::string_view frame);
    void Publish(const std::string& userId, int status);
    void Unfollow(Peer& peer, const std::string& userId);
    void ForgetIfUnused(const std::string& userId);

    std::unordered_map<std::string, User> _users;
    const FriendCheck& _checkFriends;
    std::unordered_map<const Peer*, Following> _followingOf;
};

}  // namespace server
