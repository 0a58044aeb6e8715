#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/realtime/Peer.h"

namespace server {

/// Presence and private messages. It stores nothing: a message to an absent player is dropped.
class Chat final : public RealtimeService {
public:
    void OnSignedIn(Peer& peer) override;
    bool OnFrame(Peer& peer, std::string_view frame) override;
    void OnGone(Peer& peer) override;

private:
    /// Kept while the player is connected or followed.
    struct User {
        int status = 0;
        std::vector<Peer*> connections;  // More than one while a dead connection has not yet timed out.
        std::vector<Peer*> followers;
    };

    bool ChangeStatus(Peer& peer, std::string_view frame);
    bool ChangeFollowed(Peer& peer, std::string_view frame);
    bool Forward(Peer& peer, std::string_view frame);
    void Publish(const std::string& userId, int status);
    void Unfollow(Peer& peer, const std::string& userId);
    void ForgetIfUnused(const std::string& userId);

    std::unordered_map<std::string, User> _users;
    std::unordered_map<const Peer*, std::set<std::string>> _followedBy;
};

}  // namespace server
