#pragma once

#include "engine/core/Component.h"

namespace progression {

/// Shows what it holds from when one requirement is met until another is, following the statistics as they change.
class ButtonStadisticEnabler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant requirement MEMBER _requirement)
    /// A requirement of type `None` is always met, so this one must be set for anything to show.
    Q_PROPERTY(QVariant disableWhenRequirement MEMBER _disableWhenRequirement REQUIRED)
    /// Always hides, signed in or not.
    Q_PROPERTY(bool requiresFBLoggedIn MEMBER _requiresFBLoggedIn)

public:
    /// True looks at the requirements again; false hides.
    Q_INVOKABLE void ManageButton(bool enable);

protected:
    void Awake() override;
    void OnEnable() override { ManageButton(true); }

private:
    QVariant _requirement;
    QVariant _disableWhenRequirement;
    bool _requiresFBLoggedIn = false;
};

}  // namespace progression
