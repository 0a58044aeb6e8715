#pragma once

#include <QColor>
#include <functional>

#include "engine/tweens/Tween.h"
#include "engine/widgets/Button.h"
#include "fight/face/CardUIPresenter.h"

namespace fight {

class FightCard;

/// A card on the table: it shows a FightCard, moves and flips, and turns touches into requests to its owner.
class CardController : public engine::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fight::CardUIPresenter* cardUI MEMBER _cardUI REQUIRED)
    /// 0 shows the face and 1 the back.
    Q_PROPERTY(qreal turn MEMBER _turn NOTIFY turnChanged)
    /// How far the finger has moved since it came down on the card.
    Q_PROPERTY(QPointF pull MEMBER _pull NOTIFY pullChanged)
    Q_PROPERTY(Look look MEMBER _look NOTIFY lookChanged)
    Q_PROPERTY(QColor highlightColor MEMBER _highlightColor NOTIFY lookChanged)
    Q_PROPERTY(bool shaking MEMBER _hasSpecialityCombo NOTIFY lookChanged)

public:
    enum class Look { Plain, Selectable, Locked, Selected };
    Q_ENUM(Look)

    explicit CardController(QQuickItem* parent = nullptr);

    /// The card must outlive every later call. A view that comes back from its pool is as a new one.
    void Setup(FightCard& card, const std::string& cardBack);
    FightCard& Card() const { return *_card; }
    void RefreshValues();
    void DisplayNegateFeedback() { _cardUI->DisplayNegateFeedback(); }

    /// Shows whether the card is selected, could be, or is out of reach with the energy and slots left.
    void CheckIfLockedCard();
    void ResetHighlightColor();
    void SetHighlightColorCombo();
    void SetHighlightSpecialityCombo(bool shaking);

    void ShowBack(bool back);
    void FlipCard(float delay = 0);
    /// Goes into `target` and takes its height. A card ignores touches while it moves.
    void MoveTo(QQuickItem* target, float seconds, std::function<void()> onArrived = {});
    /// Sinks out of sight, beaten by the card opposite.
    void ShowBeaten();
    /// Fades out, and then puts itself away.
    void Vanish();
    /// Becomes as a new view, without card, listeners or look, and waits in its pool for another card of either side;
    /// or is destroyed when it came from none.
    void PutAway();

    engine::Event<CardController&> OnToggleSelect;
    engine::Event<CardController&> OnSwipeCard;
    engine::Event<CardController&> OnHeld;
    int HandIndex = 0;

signals:
    void turnChanged();
    void pullChanged();
    void lookChanged();
    /// The player asked for the card and could not have it.
    void refused();

protected:
    void Clicked() override;

private:
    enum class Direction { up, down, left, right };

    void OnPointerDown(QPointF position);
    void OnPointerMoved(QPointF position);
    void OnPointerUp(QPointF position);
    void OnSwipe(Direction direction);
    static Direction GetSwipeDirection(QPointF travel);
    bool TakesTouches() const;
    void Reset();

    CardUIPresenter* _cardUI = nullptr;
    FightCard* _card = nullptr;
    qreal _turn = 0;
    QPointF _pull;
    Look _look = Look::Plain;
    QColor _highlightColor = Qt::white;
    bool _hasColorCombo = false;
    bool _hasSpecialityCombo = false;

    engine::Tween _move;
    engine::Tween _flip;
    engine::RoutineHandle _holdWait;
    QPointF _pressPoint;
    double _pressTime = 0;
    bool _pressedTooLong = false;
};

}  // namespace fight
