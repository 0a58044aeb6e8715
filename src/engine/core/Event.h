#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using SubscriptionId = std::uint64_t;

/// A multicast notice. Each subscription belongs to an owner and ends when the owner is deleted.
///
/// Listeners may subscribe, unsubscribe or destroy the event while it is raised: those who were subscribed when it
/// was raised are called, in order, unless their owner has gone.
template <class... Args>
class Event {
public:
    Event() = default;
    // A copy of a record is a new subject that nobody listens to yet.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    SubscriptionId Subscribe(const QObject* owner, std::function<void(Args...)> listener) {
        Q_ASSERT(owner);
        std::erase_if(_subscriptions, [](const auto& subscription) { return !subscription->owner; });
        _subscriptions.push_back(std::make_shared<Subscription>(owner, ++_lastId, std::move(listener)));
        return _lastId;
    }

    template <class Owner, class Base, class Result, class... Parameters>
    SubscriptionId Subscribe(Owner* owner, Result (Base::*method)(Parameters...)) {
        return Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Unsubscribe(const QObject* owner) {
        std::erase_if(_subscriptions, [owner](const auto& subscription) { return subscription->owner == owner; });
    }

    void Unsubscribe(SubscriptionId id) {
        std::erase_if(_subscriptions, [id](const auto& subscription) { return subscription->id == id; });
    }

    void Clear() { _subscriptions.clear(); }

    bool HasListeners() const {
        for (const auto& subscription : _subscriptions) {
            if (subscription->owner) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const auto subscriptions = _subscriptions;
        for (const auto& subscription : subscriptions) {
            if (subscription->owner) subscription->listener(args...);
        }
    }

    void operator()(Args... args) const { Raise(args...); }

private:
    struct Subscription {
        QPointer<const QObject> owner;
        SubscriptionId id;
        std::function<void(Args...)> listener;
    };

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
    SubscriptionId _lastId = 0;
};

/// Wraps a callback so that calling it does nothing once `owner` has been deleted.
template <class Callback>
auto Guard(const QObject* owner, Callback callback) {
    return [ alive = QPointer<const QObject>(owner), callback = std::move(callback) ]<class... Args>(
               Args && ... args) mutable -> void requires std::invocable<Callback&, Args...> {
        if (alive) callback(std::forward<Args>(args)...);
    };
}

}  // namespace engine
