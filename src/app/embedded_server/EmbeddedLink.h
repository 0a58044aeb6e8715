#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/backend/ServerLink.h"

namespace server {
class EmbeddedServer;
}

namespace app {

/// Joins the game to a server inside its own process, which follows `engine::Clock` and `engine::Random`. It can also
/// play a bad network, for tests of how the game bears one.
class EmbeddedLink final : public platform::ServerLink {
public:
    /// Throws when the content is faulty or the database cannot be opened. A damaged database is set aside and made
    /// anew, and an account made in it takes `playerId`, the id that the game last had, when it is not empty.
    EmbeddedLink(const std::filesystem::path& contentFolder, const std::filesystem::path& databaseFile,
                 std::string playerId = {});

    /// The link of this run, which must be the embedded one.
    static EmbeddedLink& Instance() { return dynamic_cast<EmbeddedLink&>(ServerLink::Instance()); }

    void Post(std::string call, const std::string& body, Reply reply) override;
    std::unique_ptr<platform::ServerChannel> Open(std::string_view service,
                                                  platform::ServerChannel::Listener listener) override;

    /// While false no call reaches the server and no connection can be made. Turning it off drops the open ones.
    void SetReachable(bool reachable);
    /// The next `count` calls whose name or function name is `call` (any, when it is empty) are applied, but their
    /// answers never arrive.
    void LoseAnswers(int count, std::string call = {});

private:
    class Channel;

    bool TakeLoss(const std::string& call, const std::string& body);

    std::shared_ptr<server::EmbeddedServer> _server;
    std::shared_ptr<std::set<Channel*>> _channels = std::make_shared<std::set<Channel*>>();
    bool _reachable = true;
    int _answersToLose = 0;
    std::string _callToLose;
};

}  // namespace app
