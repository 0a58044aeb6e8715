#include "app/embedded_server/EmbeddedLink.h"

#include <QCoreApplication>
#include <array>
#include <cerrno>
#include <deque>
#include <mutex>
#include <spdlog/spdlog.h>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/SerialWorker.h"
#include "engine/core/Time.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/Storage.h"
#include "server/embedded/EmbeddedServer.h"

namespace app {
namespace {

constexpr std::string_view kStorageUnavailable = "\"code\":1123";

/// Outlives the link, which it predates.
struct CurrentLink {
    EmbeddedLink* link = nullptr;
};

}  // namespace

/// Runs the backend's work one task at a time, in the order asked, and keeps the answers for the main thread.
struct EmbeddedLink::Worker : std::enable_shared_from_this<Worker> {
    using Task = std::function<std::function<void()>()>;

    /// `task` runs on the worker at `now`, the game's time when it was asked; what it returns runs on the main thread.
    void Run(protocol::DateTime asked, Task task) {
        serial.Run([weak = weak_from_this(), asked, task = std::move(task)] {
            const auto self = weak.lock();
            if (!self) return;
            self->now = asked;
            self->Keep(task());
        });
    }

    void Keep(std::function<void()> answer) {
        {
            const std::lock_guard lock(mutex);
            if (!open || !answer) return;
            answers.push_back(std::move(answer));
            if (answers.size() > 1) return;  // Already on its way to the main thread.
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak = weak_from_this()] {
                if (const auto self = weak.lock()) self->Deliver();
            },
            Qt::QueuedConnection);
    }

    /// From a running task: `news` runs on the main thread with the answers, before that of the task.
    void Tell(std::function<void()> news) { Keep(std::move(news)); }

    void AwaitIdle() { serial.AwaitIdle(); }

    /// On the main thread. Whether there was anything to deliver.
    bool Deliver() {
        std::vector<std::function<void()>> ready;
        {
            const std::lock_guard lock(mutex);
            ready.swap(answers);
        }
        for (const auto& answer : ready) answer();
        return !ready.empty();
    }

    /// Lets the backend finish what it has begun, and drops the answers.
    void Close() {
        serial.Close();
        const std::lock_guard lock(mutex);
        open = false;
        answers.clear();
    }

    std::mutex mutex;
    std::vector<std::function<void()>> answers;  // Guarded by `mutex`, and so is `open`.
    bool open = true;
    /// Belongs to the task that is running.
    protocol::DateTime now = engine::Clock::UtcNow();
    /// Set once the server exists, and read on the main thread only.
    std::weak_ptr<server::EmbeddedServer> server;
    engine::SerialWorker serial;  // Last, so that it is closed before the rest goes.
};

/// It shares the server and the list of channels, so that it may outlive the link.
class EmbeddedLink::Channel final : public platform::ServerChannel {
public:
    Channel(const EmbeddedLink& link, std::string_view service, Listener listener)
        : _server(link._server),
          _channels(link._channels),
          _peer(_server->Connect(service, std::move(listener.onFrame), std::move(listener.onClosed))) {
        _channels->insert(this);
    }

    ~Channel() override {
        _channels->erase(this);
        _peer->Detach();
    }

    void Send(std::string frame) override {
        _waiting.push_back(std::move(frame));
        SendWaiting();
    }

    /// What was sent while the backend checked the token goes in once it has answered.
    void SendWaiting() {
        while (!_waiting.empty() && !_peer->IsSigningIn()) {
            const std::string frame = std::move(_waiting.front());
            _waiting.pop_front();
            _peer->Receive(frame);
        }
    }

    server::Peer& Peer() { return *_peer; }

private:
    std::shared_ptr<server::EmbeddedServer> _server;
    std::shared_ptr<std::set<Channel*>> _channels;
    std::shared_ptr<server::Peer> _peer;
    std::deque<std::string> _waiting;
};

namespace {

constexpr std::array<const char*, 2> kCompanions{"-wal", "-shm"};

void MoveCompanions(const std::filesystem::path& databaseFile, const std::filesystem::path& aside) {
    for (const char* companion : kCompanions) {
        std::error_code error;
        std::filesystem::rename(databaseFile.string() + companion, aside.string() + companion, error);
    }
}

/// SQLite names no file when it cannot open the database or the two files that it keeps beside it. Such a file is
/// set aside as a damaged one is, before SQLite sees it, and the game fills a new database from its own copy of the
/// save; SQLite makes the side files again. It writes those in place and refuses to follow a link to them, so a link
/// of either kind in their place is set aside too, and never written through.
void SetAsideWhatCannotBeOpened(const std::filesystem::path& databaseFile) {
    if (const auto aside = platform::SetAsideIfUnusable(databaseFile, "The database")) {
        MoveCompanions(databaseFile, *aside);
    }
    for (const char* companion : kCompanions) {
        platform::SetAsideIfUnusable(databaseFile.string() + companion, "The database's side file",
                                     platform::Expected::FileOfItsOwn);
    }
}

std::shared_ptr<server::EmbeddedServer> OpenOrRenewServer(const std::shared_ptr<const server::Content>& content,
                                                          const std::filesystem::path& databaseFile,
                                                          const server::BackendSettings& settings,
                                                          const server::BackendChecks& checks) {
    const std::string url = "sqlite:" + databaseFile.string();
    try {
        return std::make_shared<server::EmbeddedServer>(content, url, settings, checks);
    } catch (const server::DamagedDatabase& damage) {
        // Nobody else has anything in it, and the game fills a new one from its own copy of the save.
        const std::filesystem::path aside = platform::SetAside(damage.file);
        MoveCompanions(damage.file, aside);
        spdlog::warn("The database {} is damaged ({}) and was set aside as {}; a new one was made",
                     damage.file.string(), damage.fault, aside.string());
        return std::make_shared<server::EmbeddedServer>(content, url, settings, checks);
    }
}

/// SQLite needs room even to read a database, for the index of its log: on a full device the game cannot start, and
/// says why in place of the database's own "disk I/O error". It has written nothing.
std::shared_ptr<server::EmbeddedServer> OpenServer(const std::filesystem::path& contentFolder,
                                                   const std::filesystem::path& databaseFile,
                                                   const server::BackendSettings& settings,
                                                   const server::BackendChecks& checks) {
    const auto content = std::make_shared<server::Content>(contentFolder, engine::Clock::UtcNow());
    SetAsideWhatCannotBeOpened(databaseFile);
    std::vector<std::filesystem::path> madeByOpening;
    for (const char* companion : kCompanions) {
        const std::filesystem::path file = databaseFile.string() + companion;
        if (!std::filesystem::exists(std::filesystem::symlink_status(file))) madeByOpening.push_back(file);
    }
    try {
        return OpenOrRenewServer(content, databaseFile, settings, checks);
    } catch (const server::StorageError& error) {
        if (platform::Storage::HasRoom(databaseFile)) throw;
        spdlog::warn("The database {} cannot be opened on a full device: {}", databaseFile.string(), error.what());
        // SQLite makes its side files before it finds that it has no room to use them; a game that cannot start
        // leaves the folder as it found it. The index holds nothing that the log does not, and a log that holds
        // nothing is no log.
        for (const std::filesystem::path& file : madeByOpening) {
            std::error_code ignored;
            const bool isIndex = file.string().ends_with("-shm");
            if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ignored)) &&
                (isIndex || std::filesystem::file_size(file, ignored) == 0)) {
                std::filesystem::remove(file, ignored);
            }
        }
        throw std::runtime_error("The device that holds " + databaseFile.parent_path().string() +
                                 " is full, so the game cannot start. Free some space and start it again; what it "
                                 "has saved is kept.");
    }
}

}  // namespace

EmbeddedLink::EmbeddedLink(const std::filesystem::path& contentFolder, const std::filesystem::path& databaseFile,
                           std::string playerId)
    : _worker(std::make_shared<Worker>()),
      _databaseFile(databaseFile),
      _server(OpenServer(contentFolder, databaseFile,
                         {.clock = [worker = _worker.get()] { return worker->now; },
                          .allowTestPurchases = true,
                          .drawSeed = engine::Random::Generator()(),
                          .firstPlayerId = std::move(playerId)},
                         Checks())) {
    _worker->server = _server;
    engine::PerRun<CurrentLink>().link = this;
}

server::BackendChecks EmbeddedLink::Checks() const {
    // Each question goes to the backend's thread; its answer comes back on the main thread, and lets in what the
    // channels were holding for it. A listener may close any channel on the way.
    const auto ask = [worker = std::weak_ptr(_worker), channels = _channels](auto question, auto answer) {
        const auto running = worker.lock();
        const auto server = running ? running->server.lock() : nullptr;
        if (!server) return;
        running->Run(engine::Clock::UtcNow(), [server, question, answer, channels]() mutable {
            return [answer = std::move(answer), result = question(*server), channels] {
                answer(result);
                for (Channel* channel : std::vector(channels->begin(), channels->end())) {
                    if (channels->contains(channel)) channel->SendWaiting();
                }
            };
        });
    };
    return {
        .token =
            [ask](const std::string& userId, const std::string& token, const std::function<void(bool)>& answer) {
                ask([userId, token](server::EmbeddedServer& server) { return server.IsRealtimeToken(userId, token); },
                    answer);
            },
        .friends =
            [ask](const std::string& userId, const std::vector<std::string>& ids,
                  const std::function<void(std::vector<std::string>)>& answer) {
                ask([userId, ids](server::EmbeddedServer& server) { return server.FriendsAmong(userId, ids); }, answer);
            },
        .shownPlayer =
            [ask](const std::string& userId, const std::function<void(std::optional<server::ShownPlayer>)>& answer) {
                ask([userId](server::EmbeddedServer& server) { return server.ShownPlayerOf(userId); }, answer);
            },
        .tell =
            [worker = std::weak_ptr(_worker)](std::function<void()> news) {
                if (const auto running = worker.lock()) running->Tell(std::move(news));
            },
    };
}

EmbeddedLink& EmbeddedLink::Instance() {
    EmbeddedLink* link = Current();
    if (!link) throw std::logic_error("The game has no embedded server");
    return *link;
}

EmbeddedLink* EmbeddedLink::Current() {
    return engine::PerRun<CurrentLink>().link;
}

EmbeddedLink::~EmbeddedLink() {
    _worker->Close();
}

void EmbeddedLink::Close() {
    _worker->Run(engine::Clock::UtcNow(), [server = _server] {
        server->Checkpoint();
        return std::function<void()>();
    });
    _worker->Close();
}

void EmbeddedLink::Post(std::string call, const std::string& body, Reply reply) {
    if (!_reachable) {
        reply(std::nullopt);
        return;
    }
    const bool lost = TakeLoss(call, body);
    _worker->Run(engine::Clock::UtcNow(), [server = _server, call = server::PostedCall{std::move(call), body},
                                           reply = std::move(reply), lost, database = _databaseFile]() mutable {
        std::string answer = server->Answer(call);
        // A backend that cannot store answers as an unavailable one. On a full device the device must hear why.
        if (answer.find(kStorageUnavailable) != std::string::npos && !platform::Storage::HasRoom(database)) {
            platform::Storage::ReportWrite(database, ENOSPC);
        }
        // The reply belongs to the main thread, so none of it stays behind with the task.
        return [reply = std::move(reply), lost, answer = std::move(answer)] {
            reply(lost ? std::nullopt : std::optional(answer));
        };
    });
}

bool EmbeddedLink::HoldsDevice(const std::string& deviceId) {
    if (!_reachable) return false;
    // Asked once, before the first login, so the wait is for this question alone.
    const auto holds = std::make_shared<bool>(false);
    _worker->Run(engine::Clock::UtcNow(), [server = _server, deviceId, holds] {
        *holds = server->HoldsDevice(deviceId);
        return std::function<void()>();
    });
    _worker->AwaitIdle();
    return *holds;
}

bool EmbeddedLink::AwaitAnswers() {
    _worker->AwaitIdle();
    return _worker->Deliver();
}

std::unique_ptr<platform::ServerChannel> EmbeddedLink::Open(std::string_view service,
                                                            platform::ServerChannel::Listener listener) {
    auto channel = std::make_unique<Channel>(*this, service, std::move(listener));
    SetReachable(_reachable);
    return channel;
}

void EmbeddedLink::SetReachable(bool reachable) {
    _reachable = reachable;
    if (reachable) return;
    // All are closed before any is detached, so that nobody hears of another's leaving first.
    for (Channel* channel : *_channels) channel->Peer().Close();
    for (Channel* channel : *_channels) channel->Peer().Detach();
}

void EmbeddedLink::LoseAnswers(int count, std::string call) {
    _answersToLose = count;
    _callToLose = std::move(call);
}

bool EmbeddedLink::TakeLoss(const std::string& call, const std::string& body) {
    if (_answersToLose <= 0) return false;
    const protocol::Json::json_pointer function("/arguments/FunctionName");
    const bool lost =
        _callToLose.empty() || _callToLose == call || _callToLose == protocol::ParseJson(body).value(function, "");
    _answersToLose -= lost;
    return lost;
}

}  // namespace app
