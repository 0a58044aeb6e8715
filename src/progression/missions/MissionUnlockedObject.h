#pragma once

#include "engine/core/Component.h"

namespace progression {

/// Shows what it holds only when a chapter has been completed.
class MissionUnlockedObject : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// A DojoChapter: `({ Dojo: "SorelDo", Chapter: 0 })`.
    Q_PROPERTY(QVariant unlockingCondition MEMBER _unlockingCondition REQUIRED)

protected:
    void Start() override;

private:
    QVariant _unlockingCondition;
};

}  // namespace progression
