/*
 * Feeds a queue of tasks to the global pool, with at most one pool job at work on it. Run starts
 * that job when none is running, and the job leaves once the queue is empty.
 */
#include "engine/core/SerialWorker.h"

#include <QThreadPool>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace engine {

/// Shared with the pool's task, which may still be leaving when the worker goes.
struct SerialWorker::Queue {
    void Work() {
        std::unique_lock lock(mutex);
        while (!tasks.empty()) {
            std::function<void()> task = std::move(tasks.front());
            tasks.pop_front();
            // Unlocked while the task runs, so that other threads, or the task itself, can queue
            // more.
            lock.unlock();
            task();
            task = nullptr;  // What the task captured goes before the worker counts as idle.
            lock.lock();
        }
        // Cleared under the same lock that found the queue empty: a concurrent Run either has its
        // task taken by this job or starts a new one.
        running = false;
        idle.notify_all();
    }

    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::function<void()>> tasks;
    bool running = false;
    bool open = true;
};

SerialWorker::SerialWorker() : _queue(std::make_shared<Queue>()) {}

SerialWorker::~SerialWorker() {
    Close();
}

bool SerialWorker::Run(std::function<void()> task) {
    const std::lock_guard lock(_queue->mutex);
    if (!_queue->open) return false;
    _queue->tasks.push_back(std::move(task));
    if (!std::exchange(_queue->running, true)) {
        QThreadPool::globalInstance()->start([queue = _queue] { queue->Work(); });
    }
    return true;
}

void SerialWorker::AwaitIdle() {
    std::unique_lock lock(_queue->mutex);
    _queue->idle.wait(lock, [this] { return !_queue->running; });
}

void SerialWorker::Close() {
    std::unique_lock lock(_queue->mutex);
    // Waiting releases the lock, so tasks given meanwhile are still accepted and run before the
    // queue closes.
    _queue->idle.wait(lock, [this] { return !_queue->running; });
    _queue->open = false;
}

}  // namespace engine
