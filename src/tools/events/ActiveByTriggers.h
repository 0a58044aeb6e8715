#pragma once

#include "engine/core/Component.h"

namespace tools {

/// Shows its children only after one trigger has fired, only before another has, or between the two.
class ActiveByTriggers : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString showOnlyAfterTrigger MEMBER _showOnlyAfterTrigger)
    Q_PROPERTY(QString showOnlyBeforeTrigger MEMBER _showOnlyBeforeTrigger)

public:
    /// By the saved counters, which only limited triggers have.
    static bool HasBeenShowBefore(const QString& triggerID);

protected:
    void Awake() override;

private:
    void OnOnlyAfterTriggerInvoked();
    void OnOnlyBeforeTriggerInvoked();
    void StopListening(const QString& triggerID);

    QString _showOnlyAfterTrigger;
    QString _showOnlyBeforeTrigger;
};

}  // namespace tools
