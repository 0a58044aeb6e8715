/*
 * Takes a connection from its first frame to its end: New, Checking while the token is looked up,
 * SignedIn, then Gone. Frames reach the service only in SignedIn, and the service hears `OnGone`
 * only for a peer that got that far. A refused frame or token detaches the peer before closing it.
 */
#include "server/realtime/Peer.h"

#include <utility>

#include "protocol/realtime/Frames.h"

namespace server {

void RealtimeService::Admit(Peer& peer) {
    OnSignedIn(peer);
    const std::vector<Peer*>& connections = ConnectionsOf(peer.UserId());
    // With a limit of 4, a fifth connection closes the first. The newest is at the back, so with a
    // limit of at least one it stays, and so does the list this reference points to.
    while (connections.size() > _connectionsPerPlayer) {
        Peer& oldest = *connections.front();
        oldest.NoteRefusal(RefusalKind::ConnectionLimit,
                           fmt::format("player {} has more than {}", peer.UserId(), _connectionsPerPlayer));
        oldest.Detach();  // Which takes it off the list.
        oldest.Close();
    }
}

void Peer::Receive(std::string_view frame) {
    const bool understood =
        frame.size() <= protocol::kMaxFrameBytes &&
        (_state == State::SignedIn ? _service.OnFrame(*this, frame) : _state == State::New && BeginSignIn(frame));
    if (!understood) {
        NoteRefusal(RefusalKind::Frame, fmt::format("{} bytes of kind '{}'{}", frame.size(), frame.substr(0, 1),
                                                    IsSignedIn() ? ", from player " + _userId : ""));
        Detach();
        Close();
    }
}

void Peer::NoteRefusal(RefusalKind kind, std::string_view detail) const {
    if (_refusals) {
        _refusals->Note(kind, Address(), detail);
    }
}

void Peer::Detach() {
    // The state changes before the service is told, so a repeated `Detach` does nothing.
    if (std::exchange(_state, State::Gone) == State::SignedIn) {
        _service.OnGone(*this);
    }
}

bool Peer::BeginSignIn(std::string_view frame) {
    constexpr std::size_t kMaxVersionBytes = 64;
    auto signIn = protocol::DecodeFrame<protocol::SignInFrame>(frame);
    if (!signIn || signIn->version.size() > kMaxVersionBytes) {
        return false;
    }
    // Must come before the check, which may answer at once: `FinishSignIn` ignores an answer in
    // any other state.
    _state = State::Checking;
    _userId = signIn->username;
    _version = signIn->version;
    _checkToken(signIn->username, signIn->token,
                [self = shared_from_this()](bool valid) { self->FinishSignIn(valid); });
    return true;
}

void Peer::FinishSignIn(bool valid) {
    // The connection ended while the check was under way.
    if (_state != State::Checking) {
        return;
    }
    if (!valid) {
        NoteRefusal(RefusalKind::SignIn, "the token is not that of player " + _userId);
        Detach();
        Close();
        return;
    }
    _state = State::SignedIn;
    _service.Admit(*this);
    Send(protocol::EncodeFrame(protocol::SignedInFrame{_userId}));
}

}  // namespace server
