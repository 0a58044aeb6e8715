#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace tools {

/// A fill with an optional "3/10".
class ProgressBar : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* progressBar MEMBER _progressBar REQUIRED)
    Q_PROPERTY(engine::Label* progressLabel MEMBER _progressLabel)

public:
    /// A total of 0 shows an empty bar.
    Q_INVOKABLE void UpdateProgressBar(float current, float total);

private:
    engine::Picture* _progressBar = nullptr;
    engine::Label* _progressLabel = nullptr;
};

}  // namespace tools
