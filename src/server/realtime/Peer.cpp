#include "server/realtime/Peer.h"

#include <utility>

#include "protocol/realtime/Frames.h"

namespace server {

void Peer::Receive(std::string_view frame) {
    const bool understood =
        frame.size() <= protocol::kMaxFrameBytes &&
        (_state == State::SignedIn ? _service.OnFrame(*this, frame) : _state == State::New && BeginSignIn(frame));
    if (!understood) {
        Detach();
        Close();
    }
}

void Peer::Detach() {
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
    _state = State::Checking;
    _userId = signIn->username;
    _version = signIn->version;
    _checkToken(signIn->username, signIn->token,
                [self = shared_from_this()](bool valid) { self->FinishSignIn(valid); });
    return true;
}

void Peer::FinishSignIn(bool valid) {
    if (_state != State::Checking) {
        return;
    }
    if (!valid) {
        Detach();
        Close();
        return;
    }
    _state = State::SignedIn;
    _service.OnSignedIn(*this);
    Send(protocol::EncodeFrame(protocol::SignedInFrame{_userId}));
}

}  // namespace server
