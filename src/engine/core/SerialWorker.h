#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Runs tasks one at a time, in the order given, on a thread of the global pool, and holds no thread while it has
/// nothing to do. A task may outlive the worker's owner only by what it captures itself.
class SerialWorker {
public:
    SerialWorker();
    /// Waits for the tasks given so far, as Close does.
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    /// Queues `task`, from any thread. Once closed, the task is dropped and this returns false.
    bool Run(std::function<void()> task);
    /// Returns once every task given so far has run, and none is running.
    void AwaitIdle();
    /// Lets the tasks given so far finish, then takes no more. What is given afterwards is dropped.
    void Close();

private:
    struct Queue;
    std::shared_ptr<Queue> _queue;
};

}  // namespace engine
