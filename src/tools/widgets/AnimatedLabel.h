#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/sound/Sound.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"

namespace tools {

/// A number that counts up or down.
class AnimatedLabel : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The first label below it unless set.
    Q_PROPERTY(engine::Label* label MEMBER _label)
    /// The key of a sound whose pitch rises or falls with the count.
    Q_PROPERTY(QString animSFX MEMBER _animSFX)

public:
    engine::Tween Animate(int start, int end, float time, bool displayPuncuation = true);
    /// Shows the number and ends the sound. A running count goes on writing.
    void SkipToEnd(int end, bool displayPunctuation = true);

private:
    void Show(double value, bool punctuation);

    engine::Label* _label = nullptr;
    QString _animSFX;
    std::unique_ptr<engine::SoundSource> _sound;
};

}  // namespace tools
