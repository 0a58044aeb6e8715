#pragma once

#include <QVariantList>
#include <array>

#include "engine/core/Component.h"
#include "fight/cards/CardType.h"

namespace player {
struct StaffState;
class StaffUIPresenter;
}  // namespace player
namespace social {
class BasicPlayerDataPresenter;
}
namespace tools {
class PathParticles;
}

namespace fight {

class PlayerBuffIndicatorsHandler;

/// One side's panel: the student, the player, and the cards that the side has not yet played or discarded.
class PlayerUIController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(player::StaffUIPresenter* staffPresenter MEMBER _staffPresenter REQUIRED)
    Q_PROPERTY(social::BasicPlayerDataPresenter* playerPanel MEMBER _playerPanel REQUIRED)
    Q_PROPERTY(fight::PlayerBuffIndicatorsHandler* buffIndicators MEMBER _buffIndicators REQUIRED)
    /// A hidden item that keeps the side's cards until they are put on the table.
    Q_PROPERTY(QQuickItem* cardHolder MEMBER _cardHolder REQUIRED)
    /// The path of the cards that turn into health.
    Q_PROPERTY(QQuickItem* cardCounter MEMBER _cardCounter REQUIRED)
    Q_PROPERTY(QQuickItem* healthDisplay MEMBER _healthDisplay REQUIRED)
    Q_PROPERTY(tools::PathParticles* cardsToHealth MEMBER _cardsToHealth REQUIRED)
    /// Without it the counters of the moves give nothing away.
    Q_PROPERTY(bool showCurrentAmount MEMBER _showCurrentAmount NOTIFY countersChanged)
    /// Apart from the counters, which are made anew for each read: a card drawn must not re-evaluate them.
    Q_PROPERTY(int deckCount MEMBER _deckCount NOTIFY deckCountChanged)
    /// For punch, kick and grapple: a map of "text" and "fill".
    Q_PROPERTY(QVariantList counters READ Counters NOTIFY countersChanged)
    /// The icons of the student's speciality combo.
    Q_PROPERTY(QStringList speciality MEMBER _speciality NOTIFY specialityChanged)
    /// The hand can still make that combo.
    Q_PROPERTY(bool highlighted MEMBER _highlighted NOTIFY highlightedChanged)

public:
    /// The match must already know this side's fighter and deck.
    void Setup(const player::StaffState& student, bool local);
    PlayerBuffIndicatorsHandler& BuffIndicators() const { return *_buffIndicators; }
    QQuickItem* CardHolder() const { return _cardHolder; }

    /// Wild cards are not counted.
    void DecreaseCounter(CardType type);
    void UpdateDeckCounter(int cards);
    void ToggleHighlight(bool toggle) { setProperty("highlighted", toggle); }
    engine::RoutineHandle RunCardsToHealth(float duration);

signals:
    void countersChanged();
    void deckCountChanged();
    void specialityChanged();
    void highlightedChanged();

private:
    struct Counter {
        int total = 0;
        int current = 0;
    };

    void SetCardCount(bool local);
    QVariantList Counters() const;

    player::StaffUIPresenter* _staffPresenter = nullptr;
    social::BasicPlayerDataPresenter* _playerPanel = nullptr;
    PlayerBuffIndicatorsHandler* _buffIndicators = nullptr;
    QQuickItem* _cardHolder = nullptr;
    QQuickItem* _cardCounter = nullptr;
    QQuickItem* _healthDisplay = nullptr;
    tools::PathParticles* _cardsToHealth = nullptr;
    bool _showCurrentAmount = true;
    int _deckCount = 0;
    std::array<Counter, 3> _counters;  // By CardType.
    QStringList _speciality;
    bool _highlighted = false;
};

}  // namespace fight
