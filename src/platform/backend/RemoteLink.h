#pragma once

#include <QNetworkAccessManager>
#include <QUrl>

#include "platform/backend/ServerLink.h"

namespace platform {

/// The way to a shared server: HTTP for the backend, WebSocket for the rooms and the chat. It needs Qt's event loop.
class RemoteLink final : public ServerLink {
public:
    /// `url` is "http://HOST:PORT" or "https://...", with a path when a reverse proxy wants one. Throws
    /// `std::invalid_argument` for anything else.
    explicit RemoteLink(const std::string& url);

    /// A call whose answer is lost is sent again. That is safe, because its body holds its request id.
    void Post(std::string call, const std::string& body, Reply reply) override;
    std::unique_ptr<ServerChannel> Open(std::string_view service, ServerChannel::Listener listener) override;

private:
    QUrl Address(std::string_view path) const;
    void Attempt(const QUrl& address, const QByteArray& body, Reply reply, int attemptsLeft);

    QUrl _url;
    QNetworkAccessManager _network;
};

}  // namespace platform
