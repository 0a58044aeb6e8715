/*
 * Animates one portrait slot and remembers who has appeared in it. The dialogue controller slides
 * the old speaker out, calls SetCharacter, then slides the new one in; SetCharacter is what marks
 * the slot active, and leaving or losing focus unmarks it.
 */
#include "progression/narrative/NarrativePortrait.h"

#include <algorithm>

#include "engine/tweens/Tween.h"
#include "progression/narrative/Narrative.h"

namespace progression {

void NarrativePortrait::Initialize(bool big, float animTime) {
    _isBigNarrative = big;
    _animTime = animTime;
}

bool NarrativePortrait::isInHistory(const std::string& character) const {
    return std::ranges::count(_charHistory, character) > 0;
}

void NarrativePortrait::SetCharacter(const NarrativeStep& step) {
    if (std::exchange(_shownChar, step.Character) != step.Character) {
        _presenter->SetKey(step.GetNarrativeAddress(_isBigNarrative));
        emit characterChanged();
    }
    if (!isInHistory(step.Character)) _charHistory.push_back(step.Character);
    _isActive = true;
}

void NarrativePortrait::ChangePosition(bool entering) {
    engine::Tween::KillAll(_presenter);
    // Sets the starting point outright, since the killed tweens may have stopped midway. With
    // _outScreenX at -400, entering runs from -400 to 0 and leaving from 0 to -400.
    _presenter->setX(entering ? _outScreenX : 0);
    engine::TweenProperty(_presenter, "x", entering ? 0 : _outScreenX, _animTime).SetEase(engine::Ease::Linear);
    engine::Fade(_presenter, entering ? 1 : 0, _animTime)
        .SetEase(entering ? engine::Ease::InOutExpo : engine::Ease::Linear);
    if (entering) {
        _presenter->SetColor(Qt::white);
        engine::ScaleTo(_presenter, _maxScale, _animTime);
    } else {
        _isActive = false;
    }
}

void NarrativePortrait::ChangeFocus(bool focused) {
    engine::TweenProperty(_presenter, "tint", focused ? QColor(Qt::white) : QColor(128, 128, 128), _animTime);
    engine::ScaleTo(_presenter, focused ? _maxScale : _outScale, _animTime);
    // Gaining focus doesn't set the flag, so SetCharacter must be called too.
    if (!focused) _isActive = false;
}

}  // namespace progression
