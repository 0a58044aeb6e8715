#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Objects.h"
#include "engine/routines/Routine.h"

namespace engine {

/// An item of a scene with behaviour. It is active while it and all its ancestors are visible.
///
/// It wakes the first time that it is active: inside the call that made it when that was Instantiate or a scene
/// load, else in the next frame. Parents wake before their children, in the order of their document.
class Component : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Behaviour)

public:
    explicit Component(QQuickItem* parent = nullptr);
    ~Component() override;

    void SetActive(bool active) { setVisible(active); }
    /// Its own flag, whatever its ancestors' are.
    bool ActiveSelf() const { return IsActiveSelf(this); }
    bool ActiveInHierarchy() const { return isVisible(); }

    /// Runs `routine` to its first wait. It goes on while this component is inactive and ends when it is destroyed.
    RoutineHandle StartCoroutine(Routine routine) { return StartRoutine(this, std::move(routine)); }
    void StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopAllCoroutines() { StopRoutines(this); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    /// After every Update, routine and tween of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Called by Destroy and by a scene's unloading, for a component that has woken; not when the game ends.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class Components;

    void FollowActivity();

    bool _inConstruction = false;
    bool _admitted = false;  // Fully made, so that its hooks may run.
    bool _awake = false;
    bool _enabled = false;
    bool _started = false;
    bool _destroyed = false;
};

/// All components of the run, and their life cycle. The frame loop drives it.
class Components {
public:
    /// Wakes the new components at and below `root`.
    void Admit(QQuickItem* root);
    /// Wakes those that QML or `new` made by itself.
    void AdmitNew();
    void Update();
    void LateUpdate();
    void Pause(bool paused);
    /// Disables and destroys the components at and below `root`, before it is deleted.
    void Retire(QQuickItem* root);
    /// No hook runs after this.
    void Stop() { _stopped = true; }

    const std::vector<QPointer<Component>>& All() const { return _all; }

private:
    friend class Component;

    template <class Action>
    void ForEachEnabled(Action action);

    std::vector<QPointer<Component>> _all;
    bool _hasNew = false;
    bool _stopped = false;
};

namespace detail {
const std::vector<QPointer<Component>>& AllComponents();
}

/// Every active component of type T, oldest first.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (const auto& component : detail::AllComponents()) {
        T* match = dynamic_cast<T*>(component.data());
        if (match && (includeInactive || component->isVisible())) found.push_back(match);
    }
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    const auto found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
