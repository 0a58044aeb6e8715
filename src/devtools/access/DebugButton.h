#pragma once

#include "engine/core/Component.h"

namespace devtools {

/// An invisible area that opens the debug screen after a quick series of taps. It keeps no touch from what it covers.
class DebugButton : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tapsNeeded MEMBER _tapsNeeded)

protected:
    void Update() override;

private:
    bool CheckInput() const;
    void OnTap();

    int _tapsNeeded = 5;
    int _taps = 0;
    float _timer = 0;
};

}  // namespace devtools
