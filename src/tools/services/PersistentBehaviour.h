#pragma once

#include "tools/services/Singleton.h"

namespace tools {

/// A long-lived component that registers itself and is never made on demand. Its Awake calls Register.
template <class T>
class PersistentBehaviour {
public:
    /// Null until one has woken.
    static T* Instance() { return static_cast<T*>(engine::PerRun<State>()._instance); }

protected:
    PersistentBehaviour() = default;

    ~PersistentBehaviour() {
        State& state = engine::PerRun<State>();
        if (state._instance == this) state._instance = nullptr;
    }

    /// Becomes the instance unless there is one, and in either case outlives its scene.
    void Register() {
        State& state = engine::PerRun<State>();
        if (!state._instance) {
            state._instance = this;
            spdlog::info("PersistentBehaviour {}", FullTypeName<T>());
        }
        engine::Scenes::KeepAcrossLoads(static_cast<T*>(this));
    }

private:
    struct State {
        PersistentBehaviour* _instance = nullptr;
    };
};

}  // namespace tools
