#pragma once

#include <QQmlListProperty>

#include "engine/widgets/Label.h"
#include "progression/narrative/NarrativePortrait.h"

namespace progression {

/// A dialogue box with the speaker's name and line, and the slots of the portraits.
class NarrativeDialogueController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<progression::NarrativePortrait> charPortraits READ PortraitList)
    Q_PROPERTY(engine::Label* nameLabel MEMBER _nameLabel REQUIRED)
    Q_PROPERTY(engine::Label* dialogLabel MEMBER _dialogLabel REQUIRED)
    Q_PROPERTY(QQuickItem* tapToContinue MEMBER _tapToContinue REQUIRED)
    Q_PROPERTY(float animTime MEMBER _animTime)
    /// The slot of the speaker, towards which the box points; -1 before the first step.
    Q_PROPERTY(int speakerSlot MEMBER _lastIndex NOTIFY stepShown)

public:
    void Initialize(bool isFullScreen);
    void ShowStep(const NarrativeStep& step);
    void ToggleTapToContinue(bool shown) { _tapToContinue->setVisible(shown); }
    /// One speaker is making room for another.
    bool InAnimation() const { return _inAnimation; }
    const engine::Label& Line() const { return *_dialogLabel; }

signals:
    void stepShown();

private:
    int SlotFor(const std::string& character) const;
    engine::Routine Swap(NarrativePortrait* slot, const NarrativeStep* step);
    QQmlListProperty<NarrativePortrait> PortraitList() { return {this, &_charPortraits}; }

    QList<NarrativePortrait*> _charPortraits;
    engine::Label* _nameLabel = nullptr;
    engine::Label* _dialogLabel = nullptr;
    QQuickItem* _tapToContinue = nullptr;
    float _animTime = 0.3f;
    int _lastIndex = -1;
    bool _inAnimation = false;
};

}  // namespace progression
