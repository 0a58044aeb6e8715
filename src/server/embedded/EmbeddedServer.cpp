/*
 * Joins the backend, the rooms and the chat in one object and hands out peers whose outgoing
 * frames go to a callback. The constructor replaces each empty check with one that asks `_backend`
 * directly, so the answer comes within the call that asked. News flows the other way: when a
 * friendship ends, the backend's handler reaches the chat, through `tell` if there is one.
 */
#include "server/embedded/EmbeddedServer.h"

#include "protocol/realtime/Frames.h"

namespace server {
namespace {

class DirectPeer final : public Peer {
public:
    DirectPeer(RealtimeService& service, const TokenCheck& checkToken, std::function<void(std::string)> onFrame,
               std::function<void()> onClosed)
        : Peer(service, checkToken, nullptr), _onFrame(std::move(onFrame)), _onClosed(std::move(onClosed)) {}

    void Send(std::string frame) override { _onFrame(std::move(frame)); }
    std::string Address() const override { return {}; }

    void Close() override {
        if (_onClosed) {
            // The callback is emptied before it runs, so it runs at most once, even if it leads to
            // another `Close`.
            std::exchange(_onClosed, nullptr)();
        }
    }

private:
    std::function<void(std::string)> _onFrame;
    std::function<void()> _onClosed;
};

}  // namespace

EmbeddedServer::EmbeddedServer(std::shared_ptr<const Content> content, const std::string& databaseUrl,
                               BackendSettings settings, BackendChecks checks)
    : _backend(std::move(content), databaseUrl, Told(std::move(settings), std::move(checks.tell))),
      _checkToken(std::move(checks.token)),
      _rooms(OrAtOnce(std::move(checks.shownPlayer))),
      _chat(OrAtOnce(std::move(checks.friends))) {
    if (!_checkToken) {
        _checkToken = [this](const std::string& userId, const std::string& token,
                             const std::function<void(bool)>& answer) { answer(IsRealtimeToken(userId, token)); };
    }
}

BackendSettings EmbeddedServer::Told(BackendSettings settings, std::function<void(std::function<void()>)> tell) {
    // Replaces any handler the settings came with. `Told` runs before `_chat` is built, so it may
    // store `this` but must not touch the chat.
    settings.onFriendshipEnded = [this, tell = std::move(tell)](const std::string& oneId, const std::string& otherId) {
        // The ids are copied, since `tell` may run the news after the references have ended.
        std::function<void()> news = [this, oneId, otherId] { _chat.EndFriendship(oneId, otherId); };
        tell ? tell(std::move(news)) : news();
    };
    return settings;
}

FriendCheck EmbeddedServer::OrAtOnce(FriendCheck checkFriends) {
    if (checkFriends) {
        return checkFriends;
    }
    return [this](const std::string& userId, const std::vector<std::string>& ids,
                  const std::function<void(std::vector<std::string>)>& answer) { answer(FriendsAmong(userId, ids)); };
}

ShownPlayerLookup EmbeddedServer::OrAtOnce(ShownPlayerLookup lookUpShownPlayer) {
    if (lookUpShownPlayer) {
        return lookUpShownPlayer;
    }
    return [this](const std::string& userId, const std::function<void(std::optional<ShownPlayer>)>& answer) {
        answer(ShownPlayerOf(userId));
    };
}

std::shared_ptr<Peer> EmbeddedServer::Connect(std::string_view service, std::function<void(std::string)> onFrame,
                                              std::function<void()> onClosed) {
    // A name other than the chat's gets the rooms; none is refused.
    RealtimeService& target = service == protocol::kChatService ? static_cast<RealtimeService&>(_chat) : _rooms;
    // The peer keeps references to the service and to `_checkToken`, so the server must outlive
    // it.
    return std::make_shared<DirectPeer>(target, _checkToken, std::move(onFrame), std::move(onClosed));
}

}  // namespace server
