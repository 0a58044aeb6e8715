#pragma once

#include <boost/beast/http/parser.hpp>
#include <optional>

#include "protocol/backend/PlayFabError.h"
#include "server/transport/SocketPeer.h"

namespace server {

/// Serves one request after another on a socket, until one of them turns it into a `SocketPeer`.
class HttpConnection final : public Connection, public std::enable_shared_from_this<HttpConnection> {
public:
    /// A connection `pastCapacity` gets one answer, which says that the server is full, and little time to ask.
    HttpConnection(Hub& hub, Socket socket, bool pastCapacity)
        : Connection(hub), _address(AddressOf(socket)), _socket(std::move(socket)), _pastCapacity(pastCapacity) {}

    void Read();
    void Sweep() override;

private:
    enum class Activity { Reading, Working, Writing };

    void Route(HttpRequest request);
    void Respond(boost::beast::http::status status, std::string body);
    /// Answers with an error that names the call of `path`, which is the path itself outside the backend's.
    void Refuse(std::string_view path, boost::beast::http::status status, protocol::PlayFabErrorCode code,
                const std::string& message, RefusalKind kind = RefusalKind::Call);

    std::string _address;
    Socket _socket;
    boost::beast::flat_buffer _buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> _parser;
    boost::beast::http::response<boost::beast::http::string_body> _response;
    Activity _activity = Activity::Reading;
    SteadyTime _since;
    bool _keepAlive = false;
    bool _pastCapacity = false;
    bool _heardFrom = false;  // It has sent a whole request.
};

}  // namespace server
