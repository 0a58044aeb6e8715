#pragma once

#include "engine/core/Component.h"

namespace progression {

/// Hides itself, each time it is shown, unless all its requirements are met.
class ActiveByRequirement : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// `[{ Type: "FightsWon", CheckValue: 3 }]`
    Q_PROPERTY(QVariant requirementsToEnable MEMBER _requirementsToEnable)

protected:
    void OnEnable() override;

private:
    QVariant _requirementsToEnable;
};

}  // namespace progression
