/*
 * Switches an embedded panel on and off and then runs the matching callback. Opening, ok and
 * cancel all pass through Show, and Awake connects the buttons. An unset callback is skipped.
 */
#pragma once

#include <functional>

#include "engine/widgets/Button.h"

namespace shell {

/// A panel with an ok and an optional cancel button that is part of its screen and not a scene.
class SimplePopup : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* okBtn MEMBER _okBtn REQUIRED)
    Q_PROPERTY(engine::Button* cancelBtn MEMBER _cancelBtn)

public:
    using Action = std::function<void()>;

    virtual void Open() { Show(true, _openCallback); }
    // Called directly, it hides the panel without running a callback.
    virtual void Close() { SetActive(false); }
    virtual void onOK() { Show(false, _okCallback); }
    void onCancel() { Show(false, _cancelCallback); }

    void SetOpenCallback(Action openCB) { _openCallback = std::move(openCB); }
    void SetButtonCallbacks(Action okCB, Action cancelCB) {
        _okCallback = std::move(okCB);
        _cancelCallback = std::move(cancelCB);
    }

protected:
    void Awake() override {
        _okBtn->onClick.Subscribe(this, &SimplePopup::onOK);
        if (_cancelBtn) {
            _cancelBtn->onClick.Subscribe(this, &SimplePopup::onCancel);
        }
    }

private:
    // The callback is taken by value, so it may replace the stored callbacks while it runs.
    void Show(bool shown, Action then) {
        // Hiding goes through the virtual Close, so a subclass's override applies here too.
        shown ? SetActive(true) : Close();
        if (then) {
            then();
        }
    }

    engine::Button* _okBtn = nullptr;
    engine::Button* _cancelBtn = nullptr;
    Action _openCallback;
    Action _okCallback;
    Action _cancelCallback;
};

}  // namespace shell
