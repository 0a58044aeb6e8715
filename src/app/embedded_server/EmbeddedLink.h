#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/backend/ServerLink.h"

namespace server {
class EmbeddedServer;
struct BackendChecks;
}  // namespace server

namespace app {

/// Joins the game to a server inside its own process, which follows `engine::Clock` and `engine::Random`. It can also
/// play a bad network, for tests of how the game bears one.
///
/// The backend waits for its database on a thread of the global pool, so that a save costs the frame nothing; its
/// answers come back on the main thread, between frames. The rooms and the chat stay on the main thread.
class EmbeddedLink final : public platform::ServerLink {
public:
    /// Throws when the content is faulty or the database cannot be opened. A damaged database is set aside and made
    /// anew, and an account made in it takes `playerId`, the id that the game last had, when it is not empty.
    EmbeddedLink(const std::filesystem::path& contentFolder, const std::filesystem::path& databaseFile,
                 std::string playerId = {});
    /// Waits for the calls that the backend has begun, whose answers are then dropped.
    ~EmbeddedLink() override;
    /// For the end of a quit: lets the backend finish what it was asked, checkpoints its database and takes no more
    /// calls. Answers that have not been delivered are dropped.
    void Close();

    /// The embedded link of this run, also when another link has been put in front of it. Throws when there is none.
    static EmbeddedLink& Instance();
    /// Null when the game is joined to a shared server, or to none yet.
    static EmbeddedLink* Current();

    void Post(std::string call, const std::string& body, Reply reply) override;
    std::unique_ptr<platform::ServerChannel> Open(std::string_view service,
                                                  platform::ServerChannel::Listener listener) override;
    bool HoldsDevice(const std::string& deviceId) override;

    /// While false no call reaches the server and no connection can be made. Turning it off drops the open ones.
    void SetReachable(bool reachable);
    bool IsReachable() const { return _reachable; }
    /// The next `count` calls whose name or function name is `call` (any, when it is empty) are applied, but their
    /// answers never arrive.
    void LoseAnswers(int count, std::string call = {});
    /// Waits until the backend has done all that it was asked, and delivers its answers. False when there were none.
    /// Runs that must repeat exactly call it until it is false.
    bool AwaitAnswers();

private:
    class Channel;
    struct Worker;

    bool TakeLoss(const std::string& call, const std::string& body);
    server::BackendChecks Checks() const;

    std::shared_ptr<Worker> _worker;
    std::filesystem::path _databaseFile;
    std::shared_ptr<std::set<Channel*>> _channels = std::make_shared<std::set<Channel*>>();
    std::shared_ptr<server::EmbeddedServer> _server;
    bool _reachable = true;
    int _answersToLose = 0;
    std::string _callToLose;
};

}  // namespace app
