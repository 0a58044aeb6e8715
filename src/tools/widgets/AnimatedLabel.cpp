/*
 * Tweens a number in a label and bends the pitch of an optional sound along with it.
 */
#include "tools/widgets/AnimatedLabel.h"

#include <cmath>

#include "engine/assets/Texts.h"

namespace tools {

engine::Tween AnimatedLabel::Animate(int start, int end, float time, bool displayPuncuation) {
    // Dropped first, so a count that needs no sound does not keep the last one's.
    _sound.reset();
    if (start != end && !_animSFX.isEmpty()) {
        _sound = std::make_unique<engine::SoundSource>(engine::SoundBus::Effects);
        _sound->SetClip(_animSFX.toStdString());
        _sound->Play();
    }
    Show(start, displayPuncuation);
    return engine::TweenFloat(this, 0, 1, time, [=, this](float share) {
        Show(std::lerp(start, end, double{share}), displayPuncuation);
        // `SkipToEnd` may have removed the sound while the tween still runs.
        if (_sound) {
            // Halfway, the pitch is 1.25 when rising and 0.75 when falling.
            _sound->SetPitch(std::lerp(1.0f, end < start ? 0.5f : 1.5f, share));
        }
    });
}

void AnimatedLabel::SkipToEnd(int end, bool displayPunctuation) {
    Show(end, displayPunctuation);
    _sound.reset();
}

void AnimatedLabel::Show(double value, bool punctuation) {
    if (!_label) {
        _label = engine::FindInChildren<engine::Label>(this);
    }
    _label->SetText(punctuation ? engine::FormatNumber(value) : std::to_string(static_cast<int>(value)));
}

}  // namespace tools
