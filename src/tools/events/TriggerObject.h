#pragma once

#include <QVariantMap>

#include "engine/core/Component.h"
#include "tools/events/GameTriggerBase.h"

namespace tools {

/// Lets a scene react to a game event. It never reports a finish, so its trigger should be parallel.
///
///     TriggerObject {
///         trigger: ({ Event: "OnNarrativeEnded", TriggerID: "Leave", Parallel: true })
///         onTriggered: loader.LoadScene()
///     }
class TriggerObject : public engine::Component, public ITriggerHandler {
    Q_OBJECT
    QML_ELEMENT
    /// The fields of a `GameTriggerBase`.
    Q_PROPERTY(QVariantMap trigger MEMBER _settings REQUIRED)

public:
    void SetupTrigger() override;
    void InvokeTrigger(const GeneralEventParams&) override { emit triggered(); }
    void NotifyTriggerFinished() override {}

signals:
    void triggered();

protected:
    void Awake() override { SetupTrigger(); }
    void OnDestroy() override { _trigger.UnSubscribeTrigger(); }

private:
    QVariantMap _settings;
    GameTriggerBase _trigger;
};

}  // namespace tools
