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
        case protocol::FrameKind::Follow: return ChangeFollowed(peer, frame);
        case protocol::FrameKind::PrivateMessage: return Forward(peer, frame);
        default: return false;
    }
}

void Chat::OnGone(Peer& peer) {
    if (const auto followed = _followedBy.extract(&peer)) {
        for (const std::string& userId : followed.mapped()) {
            Unfollow(peer, userId);
        }
    }
    User& user = _users.at(peer.UserId());
    std::erase(user.connections, &peer);
    if (user.connections.empty()) {
        Publish(peer.UserId(), 0);
        ForgetIfUnused(peer.UserId());
    }
}

bool Chat::ChangeStatus(Peer& peer, std::string_view frame) {
    const auto change = protocol::DecodeFrame<protocol::StatusFrame>(frame);
    if (!change || change->status < 0 || change->status > protocol::StatusFrame::kMaxStatus) {
        return false;
    }
    Publish(peer.UserId(), change->status);
    return true;
}

bool Chat::ChangeFollowed(Peer& peer, std::string_view frame) {
    const auto change = protocol::DecodeFrame<protocol::FollowFrame>(frame);
    if (!change) {
        return false;
    }
    std::set<std::string>& followed = _followedBy[&peer];
    for (const std::string& userId : change->remove) {
        if (followed.erase(userId) > 0) {
            Unfollow(peer, userId);
        }
    }
    for (const std::string& userId : change->add) {
        if (userId.size() > kMaxUserIdBytes || (followed.size() >= kMaxFollowed && !followed.contains(userId))) {
            return false;
        }
        User& user = _users[userId];
        if (followed.insert(userId).second) {
            user.followers.push_back(&peer);
        }
        peer.Send(protocol::EncodeFrame(protocol::StatusFrame{userId, user.status}));
    }
    return true;
}

bool Chat::Forward(Peer& peer, std::string_view frame) {
    const auto message = protocol::DecodeFrame<protocol::PrivateMessageFrame>(frame);
    if (!message || message->text.size() > kMaxMessageBytes) {
        return false;
    }
    if (const auto target = _users.find(message->userId); target != _users.end()) {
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
