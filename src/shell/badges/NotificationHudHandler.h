#pragma once

#include "engine/core/Component.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"

namespace shell {

/// The base of a badge, which shows and shakes while its count is above 0. On waking it subscribes and counts.
class NotificationHudHandler : public engine::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* notificationContainer MEMBER _notificationContainer REQUIRED)
    Q_PROPERTY(engine::Label* amountLabel MEMBER _amountLabel)
    /// The seconds of one shake and of the pause after it, and the shake's degrees.
    Q_PROPERTY(float duration MEMBER _duration)
    Q_PROPERTY(float delay MEMBER _delay)
    Q_PROPERTY(float strength MEMBER _strength)

public:
    /// Hides the badge.
    virtual void Init();
    /// Counts again.
    virtual void Refresh() {}

protected:
    void Awake() override;
    /// Subscribes to whatever changes the count.
    virtual void Subscribe() {}
    template <class... Events>
    void RefreshOn(Events&... events) {
        (events.Subscribe(this, [this](auto&&...) { Refresh(); }), ...);
    }

    void UpdateNotification(int newAmount);
    void UpdateNotificationFeedback();

    float _duration = 0.5f;
    float _delay = 1.5f;

private:
    QQuickItem* _notificationContainer = nullptr;
    engine::Label* _amountLabel = nullptr;
    float _strength = 25;
    engine::Tween _notificationActiveTween;
};

}  // namespace shell
