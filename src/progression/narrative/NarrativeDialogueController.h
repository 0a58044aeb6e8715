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
    /// Placed at a screen's NarrativePivot, whose top edge it takes.
    Q_PROPERTY(bool pivoted READ Pivoted NOTIFY pivotedChanged FINAL)
    /// How wide the box is and how high it stands in its holder, where nothing moves it.
    Q_PROPERTY(qreal fullWidth MEMBER _fullWidth NOTIFY fullWidthChanged FINAL)
    Q_PROPERTY(qreal preferredY MEMBER _preferredY NOTIFY preferredYChanged FINAL)
    /// Where the tutorial has put it, on the stage, and how wide it made it; until then it stands as above.
    Q_PROPERTY(bool placed READ Placed NOTIFY placeChanged FINAL)
    Q_PROPERTY(QPointF place READ Place NOTIFY placeChanged FINAL)
    Q_PROPERTY(qreal placedWidth READ PlacedWidth NOTIFY placeChanged FINAL)

public:
    void Initialize(bool isFullScreen);
    void ShowStep(const NarrativeStep& step);
    void ToggleTapToContinue(bool shown) { _tapToContinue->setVisible(shown); }
    /// One speaker is making room for another.
    bool InAnimation() const { return _inAnimation; }
    const engine::Label& Line() const { return *_dialogLabel; }

    bool Pivoted() const { return _pivoted; }
    void SetPivoted() { _pivoted = true, emit pivotedChanged(); }
    qreal FullWidth() const { return _fullWidth; }
    qreal PreferredY() const { return _preferredY; }
    bool Placed() const { return _placed; }
    QPointF Place() const { return _place; }
    qreal PlacedWidth() const { return _placed ? _placedWidth : _fullWidth; }
    /// Puts the box at `place` on the stage, `width` wide.
    void PlaceAt(QPointF place, qreal width);

signals:
    void stepShown();
    void pivotedChanged();
    void fullWidthChanged();
    void preferredYChanged();
    void placeChanged();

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
    bool _pivoted = false;
    qreal _fullWidth = 0;
    qreal _preferredY = 0;
    bool _placed = false;
    QPointF _place;
    qreal _placedWidth = 0;
};

}  // namespace progression
