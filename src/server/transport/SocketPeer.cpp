/*
 * Carries frames over a WebSocket: one read is pending at a time and passes each message to
 * `Receive`, while outgoing frames queue up and are written one by one. The pending read also
 * keeps the peer alive, so `Close` need only close the socket and let that read fail.
 */
#include "server/transport/SocketPeer.h"

#include "protocol/realtime/Frames.h"

namespace server {
namespace {

constexpr std::size_t kMaxOutgoingBytes = 512 << 10;

}  // namespace

SocketPeer::SocketPeer(Hub& hub, RealtimeService& service, Socket socket)
    : Peer(service, hub.checkToken, &hub.refusals), Connection(hub), _stream(std::move(socket)), _lastHeard(hub.now) {
    _stream.binary(true);
    _stream.auto_fragment(false);
    _stream.read_message_max(protocol::kMaxFrameBytes);
    _stream.control_callback([this](boost::beast::websocket::frame_type type, boost::beast::string_view) {
        // A pong counts as a sign of life only after sign-in, so pongs alone cannot keep open a
        // connection that never signs in.
        if (type == boost::beast::websocket::frame_type::pong && IsSignedIn()) {
            _lastHeard = _hub.now;
            _pinged = false;
        }
    });
}

void SocketPeer::Accept(const HttpRequest& upgrade) {
    _stream.async_accept(upgrade, [this, self = shared_from_this()](boost::beast::error_code error) {
        if (!error) {
            Read();
        }
    });
}

void SocketPeer::Read() {
    _stream.async_read(_incoming, [this, self = shared_from_this()](boost::beast::error_code error, std::size_t) {
        if (error) {
            Detach();
            Close();
            return;
        }
        _lastHeard = _hub.now;
        Receive({static_cast<const char*>(_incoming.data().data()), _incoming.size()});
        _incoming.clear();
        Read();
    });
}

void SocketPeer::Send(std::string frame) {
    if (!_stream.next_layer().is_open()) {
        return;
    }
    // The count includes the frame being written. With 500,000 bytes unsent, a frame of 30,000
    // makes 530,000, above the limit of 524,288, and the connection closes.
    _outgoingBytes += frame.size();
    if (_outgoingBytes > kMaxOutgoingBytes) {
        NoteRefusal(RefusalKind::NotReading, fmt::format("player {} left {} bytes unread", UserId(), _outgoingBytes));
        Close();
        return;
    }
    _outgoing.push_back(std::move(frame));
    // With more than one queued, a write is under way, and its handler goes on to this frame; the
    // stream allows one write at a time.
    if (_outgoing.size() == 1) {
        WriteNext();
    }
}

void SocketPeer::WriteNext() {
    _stream.async_write(boost::asio::buffer(_outgoing.front()),
                        [this, self = shared_from_this()](boost::beast::error_code error, std::size_t) {
                            // The front string had to stay until now, since the write reads from
                            // its memory.
                            _outgoingBytes -= _outgoing.front().size();
                            _outgoing.pop_front();
                            if (error) {
                                Close();
                            } else if (!_outgoing.empty()) {
                                WriteNext();
                            }
                        });
}

// The pending read then fails, and detaches the peer.
void SocketPeer::Close() {
    boost::beast::error_code ignored;
    _stream.next_layer().close(ignored);
}

void SocketPeer::Sweep() {
    const auto silence = _hub.now - _lastHeard;
    if (_hub.stopping) {
        Close();
    } else if (silence > _hub.patience) {
        NoteRefusal(RefusalKind::TimeOut,
                    IsSignedIn() ? "player " + UserId() + " stayed silent" : "a connection never signed in");
        Close();
    } else if (silence > _hub.patience / 3 && IsSignedIn() && !_pinged && !_pinging) {
        // With a patience of 20 seconds, the ping goes out after about 7 of silence. `_pinged`
        // lasts until the pong, `_pinging` until the ping is written, since the stream allows one
        // ping at a time.
        _pinged = _pinging = true;
        _stream.async_ping({}, [this, self = shared_from_this()](boost::beast::error_code) { _pinging = false; });
    }
}

}  // namespace server
