#pragma once

#include "engine/core/Component.h"
#include "progression/tutorial/SpotlightShade.h"

namespace progression {

/// The blocker and the dark overlay, above every screen and below the story scenes. They outlast a god box, so
/// that nothing flickers or can be touched between one box and the next.
class TutorialCurtain : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool blocking MEMBER _blocking NOTIFY changed)
    Q_PROPERTY(bool dark MEMBER _dark NOTIFY changed)
    Q_PROPERTY(progression::SpotlightShade* shade MEMBER _shade REQUIRED)

public:
    bool IsBlocking() const { return _blocking; }
    void SetBlocking(bool blocking) { setProperty("blocking", blocking); }
    bool IsDark() const { return _dark; }
    void SetDark(bool dark) { setProperty("dark", dark); }
    SpotlightShade& Shade() { return *_shade; }

signals:
    void changed();

private:
    bool _blocking = false;
    bool _dark = false;
    SpotlightShade* _shade = nullptr;
};

}  // namespace progression
