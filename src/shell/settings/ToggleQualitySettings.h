#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"

namespace shell {

/// Steps through the levels of detail at which 3D scenes are drawn. The choice lasts for the run.
class ToggleQualitySettings : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* currentQualityText MEMBER _currentQualityText REQUIRED)
    /// {0} is the level's name.
    Q_PROPERTY(QString buttonStrFormat MEMBER _buttonStrFormat)

public:
    /// After the best level comes the lowest.
    Q_INVOKABLE void ToggleQuality();

protected:
    void Awake() override { ShowLevel(); }

private:
    void ShowLevel();

    engine::Label* _currentQualityText = nullptr;
    QString _buttonStrFormat = "Toggle Q Settings: {0}";
};

}  // namespace shell
