#pragma once

// Kept for the building scene to place; no decoration of the game is timed yet.

#include "building/layout/WorldObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "protocol/time/DateTime.h"

namespace building {

/// A decoration that can be claimed once its time has come. It is hidden while its requirement is not met.
class ActionableEnvironment : public WorldObject {
    Q_OBJECT
    QML_ELEMENT
    /// The fields of a `Requirement`.
    Q_PROPERTY(QVariantMap unlockRequirement MEMBER _unlockRequirement)
    Q_PROPERTY(QQuickItem* timerParent MEMBER _timerParent REQUIRED)
    Q_PROPERTY(QQuickItem* claimParent MEMBER _claimParent REQUIRED)
    Q_PROPERTY(engine::Label* timerLabel MEMBER _timerLabel REQUIRED)
    Q_PROPERTY(engine::Picture* timerFill MEMBER _timerFill REQUIRED)

public:
    void Init(protocol::DateTime startTime, protocol::DateTime targetTime, std::function<void()> callback);
    void FinishProcess();
    void UpdateTimer();
    Q_INVOKABLE void TargetAction();

protected:
    void Awake() override;

private:
    bool IsUnlocked() const;
    engine::Routine CoolDown();

    QVariantMap _unlockRequirement;
    QQuickItem* _timerParent = nullptr;
    QQuickItem* _claimParent = nullptr;
    engine::Label* _timerLabel = nullptr;
    engine::Picture* _timerFill = nullptr;
    protocol::DateTime _startTime;
    protocol::DateTime _targetTime;
    std::function<void()> _callback;
    engine::RoutineHandle _internalCheck;
};

}  // namespace building
