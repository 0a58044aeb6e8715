#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "shell/loading/LoadingTipsConfig.h"

namespace shell {

/// Shows one random tip after another.
class LoadingTipsHandler : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Label* text MEMBER _text REQUIRED)
    Q_PROPERTY(engine::Picture* supportImage MEMBER _supportImage REQUIRED)
    Q_PROPERTY(float entryDuration MEMBER _entryDuration)

public:
    /// Shows a tip now, for the whole duration.
    Q_INVOKABLE void NextTip();

protected:
    void Awake() override;
    void OnEnable() override { NextTip(); }

private:
    engine::Routine ShowTips();

    engine::Label* _text = nullptr;
    engine::Picture* _supportImage = nullptr;
    float _entryDuration = 4;
    LoadingTipsConfig _config;
};

}  // namespace shell
