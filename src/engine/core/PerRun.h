#pragma once

#include <memory>
#include <typeindex>

namespace engine {

namespace detail {
void* FindRunState(std::type_index type);
void AddRunState(std::type_index type, std::shared_ptr<void> state);
[[noreturn]] void MissingRunState(std::type_index type);
}  // namespace detail

/// Makes `state` the one T of this run, before anything asks for it.
template <class T>
T& Provide(std::unique_ptr<T> state) {
    T& provided = *state;
    detail::AddRunState(typeid(T), std::shared_ptr<T>(std::move(state)));
    return provided;
}

/// The one T of this run of the game, made on first use and deleted, newest first, when the Runtime ends.
/// It takes the place of mutable statics, so that a test can stop and restart the game inside one process.
template <class T>
T& PerRun() {
    if (void* state = detail::FindRunState(typeid(T))) return *static_cast<T*>(state);
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide(std::make_unique<T>());
    } else {
        detail::MissingRunState(typeid(T));
    }
}

/// Deletes all run state. Only the Runtime calls it.
void EndRun();

}  // namespace engine
