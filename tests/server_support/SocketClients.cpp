/*
 * Gives tests plain blocking clients for HTTP and WebSocket on a loopback port. Both open their
 * socket through ConnectTo and keep it in a private Stream, so the Boost headers stay out of the
 * header file. HttpClient throws on failure, while FrameClient, once past its handshake, turns
 * errors into false or an empty result.
 */
#include "server_support/SocketClients.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/system_executor.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace server_support {
namespace {

namespace http = boost::beast::http;
using boost::asio::ip::tcp;

tcp::socket ConnectTo(std::uint16_t port) {
    // Static because sockets refer to their context and must not outlive it.
    static boost::asio::io_context context;  // Never run: every operation blocks.
    tcp::socket socket(context);
    socket.connect({boost::asio::ip::address_v4::loopback(), port});
    // Sends small writes at once instead of holding them back to be joined with later ones.
    socket.set_option(tcp::no_delay(true));
    return socket;
}

}  // namespace

struct HttpClient::Stream {
    tcp::socket socket;
    // A read may take in bytes beyond the current response. They stay here for the next Read, so
    // the buffer belongs to the connection and not to the call.
    boost::beast::flat_buffer buffer;
};

HttpClient::HttpClient(std::uint16_t port) : _stream(new Stream{ConnectTo(port), {}}) {}
HttpClient::~HttpClient() = default;

HttpClient::Response HttpClient::Exchange(const std::string& path, const std::string& body) {
    // A body of "{}" becomes a POST with Content-Length 2; an empty one becomes a GET with length
    // 0.
    WriteRaw(fmt::format("{} {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.empty() ? "GET" : "POST", path,
                         body.size(), body));
    return Read();
}

void HttpClient::WriteRaw(std::string_view bytes) {
    boost::asio::write(_stream->socket, boost::asio::buffer(bytes));
}

HttpClient::Response HttpClient::Read() {
    http::response<http::string_body> response;
    http::read(_stream->socket, _stream->buffer, response);
    return {static_cast<int>(response.result_int()), std::move(response.body())};
}

// The false leaves out support for compressed messages.
struct FrameClient::Stream : boost::beast::websocket::stream<tcp::socket, false> {
    using stream::stream;
};

FrameClient::FrameClient(std::uint16_t port, std::string_view service)
    : _stream(std::make_unique<Stream>(ConnectTo(port))) {
    _stream->handshake("localhost", service);
    _stream->binary(true);
    // Each Send then leaves as a single frame, whatever its size.
    _stream->auto_fragment(false);
}

FrameClient::~FrameClient() = default;

bool FrameClient::Send(std::string_view frame) {
    boost::beast::error_code error;
    _stream->write(boost::asio::buffer(frame), error);
    return !error;
}

std::optional<std::string> FrameClient::Receive() {
    boost::beast::flat_buffer buffer;
    boost::beast::error_code error;
    _stream->read(buffer, error);
    return error ? std::nullopt : std::optional(boost::beast::buffers_to_string(buffer.data()));
}

}  // namespace server_support
