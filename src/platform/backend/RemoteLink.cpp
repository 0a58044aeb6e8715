/*
 * Carries backend calls over HTTP and opens WebSocket channels for the realtime services, both at
 * addresses built from one base URL. Post hands a call to Attempt, which sends it again when no
 * usable answer came and in the end gives the reply either a body or nothing. A channel holds
 * frames back until its socket is connected, and a watchdog timer ends it when the other side
 * falls silent. Results arrive through Qt signals, so nothing happens without a running event
 * loop.
 */
#include "platform/backend/RemoteLink.h"

#include <QNetworkReply>
#include <QTimer>
#include <QWebSocket>

#include "protocol/backend/Envelope.h"
#include "protocol/realtime/Frames.h"

namespace platform {
namespace {

// Counts the first sending too, so a lost call is repeated once.
constexpr int kAttempts = 2;
// Serves as the transfer timeout of HTTP calls and as the watchdog's interval.
constexpr int kSilenceMilliseconds = 8000;

class WebSocketChannel final : public ServerChannel, private QObject {
public:
    WebSocketChannel(const QUrl& address, Listener listener) : _listener(std::move(listener)) {
        _socket.setMaxAllowedIncomingMessageSize(protocol::kMaxFrameBytes);
        connect(&_socket, &QWebSocket::connected, this, [this] {
            _heard = true;
            // The list is swapped for an empty one before the loop, so a frame that Send had to
            // put back would not change the list being walked. The frames leave in the order in
            // which they were given.
            for (std::string& frame : std::exchange(_waiting, {})) Send(std::move(frame));
        });
        connect(&_socket, &QWebSocket::binaryMessageReceived, this,
                [this](const QByteArray& frame) { _listener.onFrame(frame.toStdString()); });
        connect(&_socket, &QWebSocket::pong, this, [this] { _heard = true; });
        connect(&_socket, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
            if (state == QAbstractSocket::UnconnectedState) ReportClosed();
        });
        connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                [this] { ReportClosed(); });
        connect(&_watchdog, &QTimer::timeout, this, [this] { CheckLife(); });
        _watchdog.start(kSilenceMilliseconds);
        _socket.open(address);
    }

    ~WebSocketChannel() override {
        // Comes before close, whose state change would otherwise call ReportClosed on an object
        // that is being destroyed.
        _socket.disconnect(this);
        _socket.close();
    }

    void Send(std::string frame) override {
        if (_socket.state() != QAbstractSocket::ConnectedState) {
            _waiting.push_back(std::move(frame));
            return;
        }
        _socket.sendBinaryMessage(QByteArray::fromStdString(frame));
        _socket.flush();
    }

private:
    /// A network that drops packets ends no connection by itself.
    void CheckLife() {
        // Each tick uses up the sign of life and asks for a new one. A connection made at 3 s is
        // pinged at 8 s; without a pong by 16 s it is reported closed. One that is not connected
        // by the first tick ends there.
        if (std::exchange(_heard, false)) {
            _socket.ping();
        } else {
            ReportClosed();
        }
    }

    void ReportClosed() {
        _watchdog.stop();
        // A failing socket can signal both an error and a state change. The callback is taken out
        // before it runs, so the second signal finds none.
        if (_listener.onClosed) std::exchange(_listener.onClosed, nullptr)();
    }

    Listener _listener;
    QWebSocket _socket;
    QTimer _watchdog;
    std::vector<std::string> _waiting;
    bool _heard = false;
};

}  // namespace

RemoteLink::RemoteLink(const std::string& url)
    : _url(QUrl(QString::fromStdString(url), QUrl::StrictMode).adjusted(QUrl::StripTrailingSlash)) {
    // Text that strict parsing rejects leaves an empty URL, which fails here as well. So does
    // "localhost:8080", which has no http or https scheme.
    if ((_url.scheme() != "http" && _url.scheme() != "https") || _url.host().isEmpty()) {
        throw std::invalid_argument("A server's address looks like http://HOST:PORT or https://HOST");
    }
    _network.setTransferTimeout(kSilenceMilliseconds);
    _network.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);  // Bodies hold the session.
}

QUrl RemoteLink::Address(std::string_view path) const {
    QUrl address = _url;
    // Stripping the slash leaves a bare "/" in place, which would double the slash of the path. A
    // base path of "/game" and a path of "/x" give "/game/x".
    address.setPath((_url.path() == "/" ? QString() : _url.path()) + QString::fromUtf8(path.data(), std::ssize(path)));
    return address;
}

void RemoteLink::Post(std::string call, const std::string& body, Reply reply) {
    Attempt(Address(std::string(protocol::kBackendPath) + call), QByteArray::fromStdString(body), std::move(reply),
            kAttempts);
}

void RemoteLink::Attempt(const QUrl& address, const QByteArray& body, Reply reply, int attemptsLeft) {
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* transfer = _network.post(request, body);
    // With the network manager as context, the connection goes when the link is destroyed, and no
    // reply runs after that. The captures are copies, because the arguments are gone by the time
    // the transfer ends.
    QObject::connect(transfer, &QNetworkReply::finished, &_network, [=, this] {
        transfer->deleteLater();
        // Our server's refusals of a path or a size have a status of 400 or more, and a body that names the error.
        const bool refused = transfer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 == 4;
        // A status of 404 divided by 100 gives 4, so its body is handed over like an answer. A
        // transfer that got no status gives 0.
        if (transfer->error() == QNetworkReply::NoError || refused) {
            reply(transfer->readAll().toStdString());
        } else if (attemptsLeft > 1) {
            Attempt(address, body, reply, attemptsLeft - 1);
        } else {
            reply(std::nullopt);
        }
    });
}

std::unique_ptr<ServerChannel> RemoteLink::Open(std::string_view service, ServerChannel::Listener listener) {
    QUrl address = Address(service);
    address.setScheme(_url.scheme() == "https" ? "wss" : "ws");
    return std::make_unique<WebSocketChannel>(address, std::move(listener));
}

}  // namespace platform
