#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Blocking clients of a server on a loopback port.

namespace server_support {

/// One kept-alive connection. Throws when that fails.
class HttpClient {
public:
    struct Response {
        int status = 0;
        std::string body;
    };

    explicit HttpClient(std::uint16_t port);
    ~HttpClient();

    /// A GET when the body is empty, else a POST.
    Response Exchange(const std::string& path, const std::string& body = {});
    /// The two halves of an exchange, for bytes that need be no request.
    void WriteRaw(std::string_view bytes);
    Response Read();

private:
    struct Stream;
    std::unique_ptr<Stream> _stream;
};

class FrameClient {
public:
    FrameClient(std::uint16_t port, std::string_view service);
    ~FrameClient();

    /// False once the connection has ended.
    bool Send(std::string_view frame);
    /// Nothing once the connection has ended. It answers pings while it waits.
    std::optional<std::string> Receive();

private:
    struct Stream;
    std::unique_ptr<Stream> _stream;
};

}  // namespace server_support
