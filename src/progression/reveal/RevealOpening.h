#pragma once

#include "engine/animator/Animator.h"

namespace progression {

/// The fanfare with which a reveal opens. All input is off while it plays.
class RevealOpening : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Has a state "Opening".
    Q_PROPERTY(engine::Animator* openingAnimator MEMBER _openingAnimator REQUIRED)

public:
    engine::Routine Play();

protected:
    void OnDestroy() override { ReleaseInput(); }

private:
    void ReleaseInput();

    engine::Animator* _openingAnimator = nullptr;
    bool _holdsInput = false;
};

}  // namespace progression
