#pragma once

#include <QObject>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

struct RunningRoutine;

/// What a routine waits for. A wait whose condition already holds does not suspend it.
struct Wait {
    std::function<bool()> isOver;  // None: the next frame.
    bool endOfFrame = false;
};

inline Wait NextFrame() {
    return {};
}
/// After LateUpdate, before the frame's destruction.
inline Wait EndOfFrame() {
    return {.endOfFrame = true};
}
/// Scaled time. Always at least one frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
inline Wait Until(std::function<bool()> condition) {
    return {std::move(condition)};
}
Wait While(std::function<bool()> condition);

/// Identifies a started routine. An empty handle counts as one that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that is stopped from inside itself runs on to its next wait and ends there.
    void Stop() const;
    /// Lets a routine wait for this one to end or be stopped.
    Wait AsWait() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// A step routine. Calling one does nothing until it is started (StartRoutine) or awaited by another.
///
/// It can `co_await` a Wait, another Routine, and anything with `AsWait()`: a RoutineHandle, a Tween, a Pending.
/// Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    /// False for the empty routine, which ends at once.
    explicit operator bool() const { return static_cast<bool>(_frame); }

private:
    friend struct RunningRoutine;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::promise_type {
    RunningRoutine* running = nullptr;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine nested);

    template <class Awaitable>
    requires requires(const Awaitable& awaitable) { awaitable.AsWait(); }
    auto await_transform(const Awaitable& awaitable) {
        await_transform(awaitable.AsWait());
        if constexpr (requires { awaitable.Result(); }) {
            struct WithResult : std::suspend_always {
                Awaitable awaited;
                auto await_resume() const { return awaited.Result(); }
            };
            return WithResult{{}, awaitable};
        } else {
            return std::suspend_always();
        }
    }
};

/// Runs `routine` to its first wait and then once a frame, until it ends, is stopped or `owner` is deleted.
/// `onStep` is told of every wait (false) and of the routine's own end (true). An exception ends it with an error log.
RoutineHandle StartRoutine(const QObject* owner, Routine routine, std::function<void(bool ended)> onStep = {});
void StopRoutines(const QObject* owner);
/// Calls `action` after `seconds` of scaled time.
RoutineHandle InvokeAfter(const QObject* owner, double seconds, std::function<void()> action);

/// A result that a callback delivers and a routine waits for. Copies share it, so it is safe to outlive the routine:
///
///     Pending<bool> bought;
///     Buy(item, bought.Resolver(true), bought.Resolver(false));
///     if (co_await bought) ...
template <class T = bool>
class Pending {
public:
    /// The first result counts.
    void Resolve(T result = {}) const {
        if (!*_result) _result->emplace(std::move(result));
    }
    /// A callback that resolves with its argument.
    auto Resolver() const {
        return [pending = *this](T result = {}) { pending.Resolve(std::move(result)); };
    }
    /// A callback that resolves with `result`, whatever it is called with.
    auto Resolver(T result) const {
        return [pending = *this, result](auto&&...) { pending.Resolve(result); };
    }

    bool IsDone() const { return _result->has_value(); }
    const T& Result() const { return **_result; }
    Wait AsWait() const {
        return Until([pending = *this] { return pending.IsDone(); });
    }

private:
    std::shared_ptr<std::optional<T>> _result = std::make_shared<std::optional<T>>();
};

}  // namespace engine
