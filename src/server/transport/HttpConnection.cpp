/*
 * Reads HTTP requests off a socket one at a time and sends each where its path leads: to the
 * storage workers, to a `SocketPeer` that takes the socket over, or straight to a reply. `Read`
 * passes a whole request to `Route`; a reply goes out through `Respond`, whose finished write
 * starts the next `Read` if the connection is kept alive. The pending operation or storage
 * callback holds the shared pointer that keeps the object alive, so a path that starts neither
 * ends the connection.
 */
#include "server/transport/HttpConnection.h"

#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "protocol/backend/Envelope.h"
#include "protocol/realtime/Frames.h"

namespace server {

namespace http = boost::beast::http;
using protocol::PlayFabErrorCode;

void HttpConnection::Read() {
    _activity = Activity::Reading;
    _since = _hub.now;
    // Stays false unless `Route` gets a whole request, so the refusal of an oversized body also
    // ends the connection, whose unread rest would otherwise be taken for a new request.
    _keepAlive = false;
    // A parser serves one message, so each request gets a new one; `_buffer` stays, since it may
    // already hold the start of the next request.
    _parser.emplace().body_limit(protocol::kMaxRequestBytes);
    http::async_read(_socket, _buffer, *_parser,
                     [this, self = shared_from_this()](boost::beast::error_code error, std::size_t) {
                         if (!error) {
                             Route(_parser->release());
                         } else if (error == http::error::body_limit) {
                             Refuse(_parser->get().target(), http::status::payload_too_large,
                                    PlayFabErrorCode::InvalidRequest, "the body is too large");
                         } else if (error.category() == http::make_error_code(http::error::end_of_stream).category() &&
                                    error != http::error::end_of_stream) {
                             // Errors of HTTP's own category are noted, except a close between two
                             // requests; socket errors, such as the abort after `Sweep` closes the
                             // socket, end the connection silently.
                             _hub.refusals.Note(RefusalKind::Call, _address, "not HTTP: " + error.message());
                         }
                     });
}

void HttpConnection::Route(HttpRequest request) {
    const std::string_view path = request.target();
    _activity = Activity::Working;
    _keepAlive = request.keep_alive() && !_pastCapacity;
    _heardFrom = true;

    const bool askingHealth = request.method() == http::verb::get && path == "/healthz";
    // Comes before the refusal below, so that a health check on a connection past capacity still
    // gets its own JSON and not an error envelope.
    if (askingHealth && _hub.IsFull()) {
        Respond(http::status::service_unavailable,
                protocol::DumpJson({{"healthy", false}, {"reason", _hub.Fullness()}}));
    } else if (_pastCapacity) {
        Refuse(path, http::status::service_unavailable, PlayFabErrorCode::ServiceUnavailable, _hub.Fullness(),
               RefusalKind::ServerFull);
    } else if (path == protocol::kRoomsService || path == protocol::kChatService) {
        RealtimeService& service =
            path == protocol::kChatService ? static_cast<RealtimeService&>(_hub.chat) : _hub.rooms;
        // Nothing is pending on this object afterwards, so it goes when the handler returns; the
        // peer has its own entry in the hub.
        std::make_shared<SocketPeer>(_hub, service, std::move(_socket))->Accept(request);
    } else if (request.method() == http::verb::post && path.starts_with(protocol::kBackendPath)) {
        // `path` points into the request's target, so the name of the call is copied out of it,
        // while the body can be moved.
        _hub.workers->Answer(
            {std::string(path.substr(protocol::kBackendPath.size())), std::move(request.body()), _address},
            _hub.BackOnNetworkThread<std::string>([self = shared_from_this()](std::string answer) {
                self->Respond(http::status::ok, std::move(answer));
            }));
    } else if (askingHealth) {
        auto report = _hub.BackOnNetworkThread<bool>([self = shared_from_this()](bool healthy) {
            protocol::Json answer{{"healthy", healthy}};
            if (!healthy) answer["reason"] = "the database does not answer";
            self->Respond(healthy ? http::status::ok : http::status::service_unavailable, protocol::DumpJson(answer));
        });
        _hub.workers->Run([report = std::move(report)](Backend& backend) { report(backend.IsStorageReachable()); });
    } else {
        Refuse(path, http::status::not_found, PlayFabErrorCode::UnknownCall, "no such path");
    }
}

void HttpConnection::Refuse(std::string_view path, http::status status, PlayFabErrorCode code,
                            const std::string& message, RefusalKind kind) {
    _hub.refusals.Note(kind, _address, fmt::format("HTTP {}: {}", static_cast<unsigned>(status), message));
    std::string_view call = path;
    if (call.starts_with(protocol::kBackendPath)) call.remove_prefix(protocol::kBackendPath.size());
    Respond(status, protocol::ToJsonText(
                        protocol::AnswerEnvelope{nullptr, protocol::PlayFabError{code, message, std::string(call)}}));
}

void HttpConnection::Respond(http::status status, std::string body) {
    constexpr unsigned kHttp11 = 11;
    _activity = Activity::Writing;
    _since = _hub.now;
    _response = {status, kHttp11, std::move(body)};
    _response.set(http::field::content_type, "application/json");
    _response.keep_alive(_keepAlive && !_hub.stopping);
    _response.prepare_payload();
    http::async_write(_socket, _response,
                      [this, self = shared_from_this()](boost::beast::error_code error, std::size_t) {
                          if (!error && _response.keep_alive() && !_hub.stopping) {
                              _response = {};
                              Read();
                          }
                      });
}

void HttpConnection::Sweep() {
    constexpr std::chrono::seconds kPatiencePastCapacity(1);
    // With a patience of 20 seconds, a connection past capacity gets 1 second; with one of 500
    // milliseconds, it gets those 500.
    const auto patience =
        _pastCapacity ? std::min<std::chrono::milliseconds>(_hub.patience, kPatiencePastCapacity) : _hub.patience;
    // While `Working`, the wait is for the server's own storage and not for the peer, so it does
    // not count as overdue.
    const bool overdue = _activity != Activity::Working && _hub.now - _since > patience;
    // A kept-alive connection that has been answered may rest until then, as any client's does.
    if (overdue && !_hub.stopping) {
        if (_activity == Activity::Writing) {
            _hub.refusals.Note(RefusalKind::TimeOut, _address, "it did not read the answer");
        } else if (_parser->got_some()) {
            _hub.refusals.Note(RefusalKind::TimeOut, _address, "it sent half a request");
        } else if (!_heardFrom) {
            _hub.refusals.Note(RefusalKind::TimeOut, _address, "it sent nothing");
        }
    }
    // When stopping, a request being worked on or an answer being written may still finish, and
    // `Respond` then starts no further read.
    if (overdue || (_hub.stopping && _activity == Activity::Reading)) {
        boost::beast::error_code ignored;
        _socket.close(ignored);
    }
}

}  // namespace server
