#pragma once

#include "engine/core/Component.h"

namespace tools {

/// Tells whether a pop-up's backdrop hides the main scene, which then need not be drawn.
class CoverWatch : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool covered MEMBER _covered NOTIFY coveredChanged)

signals:
    void coveredChanged();

protected:
    void LateUpdate() override;

private:
    bool _covered = false;
};

}  // namespace tools
