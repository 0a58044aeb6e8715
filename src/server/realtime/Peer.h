#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

class Peer;

/// The rooms or the chat. It sees only peers that have signed in, and runs on one thread.
class RealtimeService {
public:
    virtual ~RealtimeService() = default;
    virtual void OnSignedIn(Peer& peer) = 0;
    /// False when the frame breaks the protocol, which ends the connection.
    virtual bool OnFrame(Peer& peer, std::string_view frame) = 0;
    virtual void OnGone(Peer& peer) = 0;
};

/// Asks the backend whether it issued the token to that player. It answers on the services' thread, now or later.
using TokenCheck = std::function<void(std::string userId, std::string token, std::function<void(bool valid)> answer)>;

/// One connection to a service, whatever carries it. A transport feeds it frames and calls `Detach` when it ends.
class Peer : public std::enable_shared_from_this<Peer> {
public:
    Peer(RealtimeService& service, const TokenCheck& checkToken) : _service(service), _checkToken(checkToken) {}
    virtual ~Peer() = default;

    /// Neither of these calls back into the service before it returns.
    virtual void Send(std::string frame) = 0;
    virtual void Close() = 0;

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
    State _state = State::New;
    std::string _userId;
    std::string _version;
};

}  // namespace server
