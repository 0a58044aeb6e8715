#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/refusals/Refusals.h"

namespace server {

class Peer;

/// The rooms or the chat. It sees only peers that have signed in, and runs on one thread.
class RealtimeService {
public:
    /// Two games on one machine, each with a connection that has died without having timed out yet.
    static constexpr std::size_t kDefaultConnectionsPerPlayer = 4;

    virtual ~RealtimeService() = default;
    virtual void OnSignedIn(Peer& peer) = 0;
    /// False when the frame breaks the protocol, which ends the connection.
    virtual bool OnFrame(Peer& peer, std::string_view frame) = 0;
    virtual void OnGone(Peer& peer) = 0;

    /// How many connections one player may hold at once. A newer one past it closes the player's oldest.
    void SetConnectionsPerPlayer(std::size_t limit) { _connectionsPerPlayer = limit; }
    /// Signs the peer in, and makes room for it.
    void Admit(Peer& peer);

protected:
    /// The player's connections that have signed in and are not gone, oldest first.
    virtual const std::vector<Peer*>& ConnectionsOf(const std::string& userId) const = 0;

private:
    std::size_t _connectionsPerPlayer = kDefaultConnectionsPerPlayer;
};

/// Asks the backend whether it issued the token to that player. It answers on the services' thread, now or later.
using TokenCheck = std::function<void(std::string userId, std::string token, std::function<void(bool valid)> answer)>;
/// Asks the backend which of `ids` are the player's confirmed friends. It answers on the services' thread, now or
/// later.
using FriendCheck = std::function<void(std::string userId, std::vector<std::string> ids,
                                       std::function<void(std::vector<std::string> friends)> answer)>;

/// One connection to a service, whatever carries it. A transport feeds it frames and calls `Detach` when it ends.
class Peer : public std::enable_shared_from_this<Peer> {
public:
    /// Refusals are logged to `refusals`, when there is one.
    Peer(RealtimeService& service, const TokenCheck& checkToken, Refusals* refusals)
        : _service(service), _checkToken(checkToken), _refusals(refusals) {}
    virtual ~Peer() = default;

    /// Neither of these calls back into the service before it returns.
    virtual void Send(std::string frame) = 0;
    virtual void Close() = 0;
    /// Where it comes from, for the log.
    virtual std::string Address() const = 0;
    /// Logs that it was turned away, and why, under its address.
    void NoteRefusal(RefusalKind kind, std::string_view detail) const;

    void Receive(std::string_view frame);
    void Detach();

    bool IsSignedIn() const { return _state == State::SignedIn; }
    /// It has asked to sign in, and the backend has not yet said whether its token holds.
    bool IsSigningIn() const { return _state == State::Checking; }
    /// As proven by the token.
    const std::string& UserId() const { return _userId; }
    const std::string& Version() const { return _version; }

private:
    enum class State { New, Checking, SignedIn, Gone };

    bool BeginSignIn(std::string_view frame);
    void FinishSignIn(bool valid);

    RealtimeService& _service;
    const TokenCheck& _checkToken;
    Refusals* _refusals;
    State _state = State::New;
    std::string _userId;
    std::string _version;
};

}  // namespace server
