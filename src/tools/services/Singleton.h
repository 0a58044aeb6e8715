#pragma once

#include <boost/core/demangle.hpp>
#include <mutex>
#include <spdlog/spdlog.h>

#include "engine/assets/Scenes.h"
#include "engine/core/Component.h"
#include "engine/core/PerRun.h"

namespace tools {

/// The dotted name of a type, as logs show it.
template <class T>
std::string FullTypeName() {
    return QString::fromStdString(boost::core::demangle(typeid(T).name())).replace("::", ".").toStdString();
}

/// Gives a service component its one instance: `class Foo : public engine::Component, public tools::Singleton<Foo>`.
template <class T>
class Singleton {
public:
    /// The T of the loaded scenes, or else a bare one that is made now and kept across scene loads. Null, with a
    /// warning, once the instance in use has been destroyed.
    static T* Instance() {
        State& state = engine::PerRun<State>();
        if (state._applicationIsQuitting) {
            spdlog::warn("Instance of {} already destroyed on application quit.", FullTypeName<T>());
            return nullptr;
        }
        const std::scoped_lock guard(state._lock);
        if (!state._instance) FindOrCreate(state);
        return static_cast<T*>(state._instance);
    }

    /// The instance if there is one; never makes one and never warns.
    static T* Existing() {
        const State& state = engine::PerRun<State>();
        return state._instance ? static_cast<T*>(state._instance) : engine::FindObjectOfType<T>(true);
    }

protected:
    Singleton() = default;

    ~Singleton() {
        State& state = engine::PerRun<State>();
        if (state._instance != this) return;
        state._instance = nullptr;
        state._applicationIsQuitting = !_replaceable;
    }

    /// For a service that lives in one scene and must be found again when that scene reopens. Call it on waking.
    void AllowReplacement() {
        _replaceable = true;
        engine::PerRun<State>()._applicationIsQuitting = false;
    }

private:
    struct State {
        Singleton* _instance = nullptr;
        std::recursive_mutex _lock;
        /// Set whenever the instance in use is destroyed, not only at quit: a service whose scene has closed stays
        /// gone for the rest of the run, so that a caller in teardown does not make a bare one in its place. Only
        /// `AllowReplacement` clears it.
        bool _applicationIsQuitting = false;
    };

    static void FindOrCreate(State& state) {
        const std::vector<T*> loaded = engine::FindObjectsOfType<T>(true);
        if (loaded.size() > 1) {
            spdlog::error("There shouldn't be more than one {} component in scene.", FullTypeName<T>());
        }
        if (!loaded.empty()) {
            state._instance = loaded.front();
        } else if constexpr (std::is_default_constructible_v<T>) {
            T* created = new T;
            state._instance = created;
            created->setObjectName(QString::fromStdString(FullTypeName<T>()));
            engine::Scenes::KeepAcrossLoads(created);
            engine::PerRun<engine::Components>().Admit(created);
        }
    }

    bool _replaceable = false;
};

}  // namespace tools
