/*
 * Collects calls and tasks from other threads in two queues under one mutex, and runs them on
 * worker threads, each with its own backend. A worker takes a batch under the lock and works
 * through it unlocked, so queuing more does not wait for the database.
 */
#include "server/transport/StorageWorkers.h"

namespace server {
namespace {

constexpr std::size_t kPostgresConnections = 8;
constexpr std::size_t kSqliteBatchSize = 128;

}  // namespace

StorageWorkers::StorageWorkers(const std::shared_ptr<const Content>& content, const std::string& databaseUrl,
                               const BackendSettings& settings, Refusals* refusals) {
    const bool sqlite = databaseUrl.starts_with("sqlite:");
    _batchSize = sqlite ? kSqliteBatchSize : 1;
    while (_backends.size() < (sqlite ? 1 : kPostgresConnections)) {
        _backends.push_back(std::make_unique<Backend>(content, databaseUrl, settings, refusals));
    }
    // The threads start only once `_backends` is complete: they hold references to its elements,
    // which another `push_back` could move.
    for (const auto& backend : _backends) {
        _threads.emplace_back([this, &backend] { Work(*backend); });
    }
}

StorageWorkers::~StorageWorkers() {
    const std::lock_guard lock(_mutex);
    // The threads are joined after this body, when the members are destroyed; by then the lock is
    // free, and they can empty the queues.
    _stopping = true;
    _wake.notify_all();
}

void StorageWorkers::Answer(PostedCall call, std::function<void(std::string)> onAnswer) {
    const std::lock_guard lock(_mutex);
    _calls.emplace_back(std::move(call), std::move(onAnswer));
    _wake.notify_one();
}

void StorageWorkers::Run(std::function<void(Backend&)> task) {
    const std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
    _wake.notify_one();
}

void StorageWorkers::Work(Backend& backend) {
    while (true) {
        std::vector<PostedCall> calls;
        std::vector<std::function<void(std::string)>> callbacks;
        std::vector<std::function<void(Backend&)>> tasks;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_calls.empty() || !_tasks.empty(); });
            // With SQLite, 300 waiting calls are taken in rounds of 128, 128 and 44.
            for (; !_calls.empty() && calls.size() < _batchSize; _calls.pop_front()) {
                calls.push_back(std::move(_calls.front().first));
                callbacks.push_back(std::move(_calls.front().second));
            }
            for (; !_tasks.empty() && tasks.size() < _batchSize; _tasks.pop_front()) {
                tasks.push_back(std::move(_tasks.front()));
            }
        }
        // Finding nothing after the wait means that the workers are stopping and both queues are
        // empty.
        if (calls.empty() && tasks.empty()) {
            return;
        }
        std::vector<std::string> answers = backend.AnswerTogether(calls);
        // Answers are matched to callbacks by position, so `AnswerTogether` must keep the order of
        // the calls.
        for (std::size_t index = 0; index < answers.size(); ++index) {
            callbacks[index](std::move(answers[index]));
        }
        for (const auto& task : tasks) {
            task(backend);
        }
    }
}

}  // namespace server
