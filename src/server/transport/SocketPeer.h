#pragma once

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <list>

#include "server/realtime/Peer.h"
#include "server/transport/Connections.h"

namespace server {

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;

/// A connection to the rooms or the chat over a WebSocket.
class SocketPeer final : public Peer, public Connection {
public:
    SocketPeer(Hub& hub, RealtimeService& service, Socket socket);

    void Accept(const HttpRequest& upgrade);
    void Send(std::string frame) override;
    void Close() override;
    std::string Address() const override { return AddressOf(_stream.next_layer()); }
    void Sweep() override;

private:
    void Read();
    void WriteNext();

    boost::beast::websocket::stream<Socket, false> _stream;
    boost::beast::flat_buffer _incoming;
    std::list<std::string> _outgoing;  // The front one is being written.
    std::size_t _outgoingBytes = 0;
    SteadyTime _lastHeard;
    bool _pinged = false;  // And the answer has not come.
    bool _pinging = false;
};

}  // namespace server
