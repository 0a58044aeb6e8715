#pragma once

#include <QQuickItem>

#include "engine/core/Component.h"
#include "fight/face/CardsInfo.h"

namespace fight {

class CardController;
class PlayerController;

/// The local player's part of a round: the hand, the three slots, the energy and the timer.
class CardsSelectionScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Their children of the name "slot" are the places of the cards, in order.
    Q_PROPERTY(QQuickItem* handCardsSlots MEMBER _handCardsSlots REQUIRED)
    Q_PROPERTY(QQuickItem* selectedCardsSlots MEMBER _selectedCardsSlots REQUIRED)
    Q_PROPERTY(fight::CardsInfo* cardsInfo MEMBER _cardsInfo REQUIRED)
    Q_PROPERTY(float timeToMoveCard MEMBER _timeToMoveCard)
    Q_PROPERTY(int handSize MEMBER _handSize NOTIFY changed)
    Q_PROPERTY(int energy MEMBER _energy NOTIFY changed)
    Q_PROPERTY(int cardsChosen MEMBER _cardsChosen NOTIFY changed)
    /// 1 without a combo.
    Q_PROPERTY(int comboMultiplier MEMBER _comboMultiplier NOTIFY changed)
    /// Whether the player's time is limited at all.
    Q_PROPERTY(bool timed MEMBER _timed NOTIFY changed)
    Q_PROPERTY(QString timerText MEMBER _timer NOTIFY timerChanged)
    Q_PROPERTY(bool timerPulsing MEMBER _timerPulsing NOTIFY timerChanged)

public:
    void Init(PlayerController& localPlayer, PlayerController& remotePlayer, bool timed);

    /// Tops the hand up and waits for the other player to reach the same round.
    engine::Routine DealHand();
    /// Applies the start-of-round states and lays the hand out. The screen stays up until the selection is accepted.
    engine::Routine Display();
    Q_INVOKABLE void AcceptSelection();
    /// Hides the screen without accepting.
    void StopStep();

    /// A negative amount is ignored.
    void DiscountSeconds(float removeSeconds);
    Q_INVOKABLE void HighlightSpecialityCombo(bool toggle);

signals:
    void changed();
    void timerChanged();
    void cardDiscarded(QPointF place, int energyGained);

protected:
    void Update() override;

private:
    void ShowTime();
    void MoveSelectedCard(CardController& card);
    void UpdateComboFeedback();
    void SendCardSelectedEvent();

    QQuickItem* _handCardsSlots = nullptr;
    QQuickItem* _selectedCardsSlots = nullptr;
    CardsInfo* _cardsInfo = nullptr;
    float _timeToMoveCard = 0.5f;
    PlayerController* _localPlayer = nullptr;
    PlayerController* _remotePlayer = nullptr;

    int _handSize = 0;
    int _energy = 0;
    int _cardsChosen = 0;
    int _comboMultiplier = 1;
    bool _timed = false;
    float _secondsLeft = 0;
    QString _timer;
    bool _timerPulsing = false;
};

}  // namespace fight
