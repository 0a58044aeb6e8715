/*
 * Drives components from construction to deletion. Each enters the run's list when constructed, is
 * admitted once fully made, and from then on FollowActivity wakes, enables and disables it as its
 * visibility changes. Update and LateUpdate admit newcomers before calling hooks, and Retire runs
 * the last hooks while the tree is still whole. A hook may make or delete components, so the lists
 * hold QPointers and are checked again after hooks.
 */
#include "engine/core/Component.h"

#include "engine/core/PerRun.h"

namespace engine {
namespace {

std::vector<QPointer<Component>> ComponentsOf(QQuickItem* root) {
    const auto found = FindAllInChildren<Component>(root);
    return {found.begin(), found.end()};
}

}  // namespace

Component::Component(QQuickItem* parent) : QQuickItem(parent) {
    auto& components = PerRun<Components>();
    components._all.emplace_back(this);
    // A component made with plain `new` gets no componentComplete, so the flag must be raised here
    // too.
    components._hasNew = true;
}

Component::~Component() {
    _destroyed = true;
    StopRoutines(this);
}

void Component::classBegin() {
    QQuickItem::classBegin();
    _inConstruction = true;
}

void Component::componentComplete() {
    QQuickItem::componentComplete();
    _inConstruction = false;
    PerRun<Components>()._hasNew = true;
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) FollowActivity();
}

void Component::FollowActivity() {
    if (!_admitted || _destroyed || PerRun<Components>()._stopped) return;
    // Awake may delete, retire or hide this component, so the pointer is checked before any member
    // and the visibility is read afresh.
    const QPointer alive(this);
    if (isVisible() && !std::exchange(_awake, true)) Awake();
    if (!alive || _destroyed || _enabled == isVisible()) return;
    // Set before the hook, so that a hook which changes the visibility comes back here with the
    // right state.
    _enabled = isVisible();
    _enabled ? OnEnable() : OnDisable();
}

void Components::Admit(QQuickItem* root) {
    for (const auto& component : ComponentsOf(root)) {
        // The exchange stands last: a component still under construction must not be marked, or
        // its later admission would be skipped.
        if (!component || component->_inConstruction || std::exchange(component->_admitted, true)) continue;
        component->FollowActivity();
    }
}

void Components::AdmitNew() {
    // The flag is cleared before the pass. A hook that makes a component raises it again, and the
    // loop goes round once more.
    while (std::exchange(_hasNew, false)) {
        for (std::size_t index = 0; index < _all.size(); ++index) {
            if (_all[index] && !_all[index]->_admitted) Admit(_all[index]);
        }
    }
}

template <class Action>
void Components::ForEachEnabled(Action action) {
    // By index: a hook may make more components.
    for (std::size_t index = 0; index < _all.size(); ++index) {
        Component* component = _all[index];
        if (component && component->_enabled) action(*component);
    }
}

void Components::Update() {
    // Deleted components leave the list only here, before the loops, which go by index and would
    // skip one if entries moved.
    std::erase(_all, nullptr);
    AdmitNew();
    // Every Start of this pass comes before the first Update. A component woken later in the frame
    // has not started, so Update and LateUpdate pass it over until the next frame.
    ForEachEnabled([](Component& component) {
        if (!std::exchange(component._started, true)) component.Start();
    });
    ForEachEnabled([](Component& component) {
        if (component._started) component.Update();
    });
}

void Components::LateUpdate() {
    AdmitNew();
    ForEachEnabled([](Component& component) {
        if (component._started) component.LateUpdate();
    });
}

void Components::Pause(bool paused) {
    ForEachEnabled([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Components::Retire(QQuickItem* root) {
    for (const auto& component : ComponentsOf(root)) {
        // Marked first, so that hiding it from one of the hooks below does not bring it to
        // FollowActivity's hooks again. After Stop it is marked and nothing more.
        if (!component || std::exchange(component->_destroyed, true) || _stopped) continue;
        if (std::exchange(component->_enabled, false)) component->OnDisable();
        if (component && component->_awake) component->OnDestroy();
        if (component) component->StopAllCoroutines();
    }
}

const std::vector<QPointer<Component>>& detail::AllComponents() {
    return PerRun<Components>().All();
}

}  // namespace engine
