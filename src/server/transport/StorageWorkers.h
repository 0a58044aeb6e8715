#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/backend/Backend.h"

namespace server {

/// The threads that wait for the database, so that the thread which relays never does. Callbacks run on them.
///
/// SQLite gets one, which commits all waiting calls together; PostgreSQL gets several, each with its own connection.
class StorageWorkers {
public:
    StorageWorkers(const std::shared_ptr<const Content>& content, const std::string& databaseUrl,
                   const BackendSettings& settings, Refusals* refusals);
    /// Finishes the work that is waiting.
    ~StorageWorkers();

    void Answer(PostedCall call, std::function<void(std::string answer)> onAnswer);
    void Run(std::function<void(Backend&)> task);

private:
    void Work(Backend& backend);

    std::size_t _batchSize = 1;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::pair<PostedCall, std::function<void(std::string)>>> _calls;
    std::deque<std::function<void(Backend&)>> _tasks;
    bool _stopping = false;
    std::vector<std::unique_ptr<Backend>> _backends;
    std::vector<std::jthread> _threads;
};

}  // namespace server
