/*
 * Switches between tabs, keeping at most one active. A tapped button asks its holder, which turns
 * the old tab off and the new one on; each tab passes this to its content. `Init` must link tabs
 * to the holder before taps have an effect.
 */
#include "tools/widgets/TabHolder.h"

#include <spdlog/spdlog.h>

#include "engine/animator/Animator.h"

namespace tools {

void ActivableTab::Init(TabHolder* controller) {
    _controller = controller;
    // Null if the item does not implement the interface; the tab then ignores `SetActive`.
    _content = dynamic_cast<ITabContent*>(_contentObject);
    if (_content) {
        _content->Init(controller);
    } else {
        spdlog::error("No TabContent handler provided for this tab");
    }
}

void ActivableTab::SetActive(bool active) {
    if (!_content) {
        return;
    }
    _content->SetActive(active);
    _isActive = active;
    emit isActiveChanged();
    if (auto* buttonAnimator = engine::FindInChildren<engine::Animator>(this)) {
        buttonAnimator->setBool(_toggleID, active);
    }
    // Refreshed after the content has been made active.
    if (active) {
        _content->Refresh();
    }
}

void ActivableTab::Tapped() {
    if (_controller) {
        _controller->SelectTab(this);
    }
}

void TabHolder::Awake() {
    if (_initOnAwake) {
        Init(0);
    }
}

void TabHolder::Init(int indexTab) {
    if (_tabs.isEmpty()) {
        const auto found = engine::FindAllInChildren<ActivableTab>(this);
        _tabs = {found.begin(), found.end()};
    }
    for (ActivableTab* tab : _tabs) {
        tab->Init(this);
        tab->SetActive(false);
    }
    // An index out of range gives null, which leaves no tab chosen.
    _currentActive = _tabs.value(indexTab);
    if (_currentActive) {
        _currentActive->SetActive(true);
    }
}

void TabHolder::SelectTab(ActivableTab* tab) {
    if (tab == _currentActive) {
        return;
    }
    if (_currentActive) {
        _currentActive->SetActive(false);
    }
    // Set before the event, so listeners already read the new `CurrentIndex`.
    _currentActive = tab;
    tab->SetActive(true);
    OnTabSelected(tab, static_cast<int>(_tabs.indexOf(tab)));
}

}  // namespace tools
