#pragma once

// Kept for a room that shows cards; no room of the game does yet.

#include "engine/core/Component.h"
#include "fight/face/CardUIPresenter.h"

namespace building {

/// A place for a card in a room. Until it is given one, its view shows it as free or as locked.
class RoomCardUIPresenter : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fight::CardUIPresenter* cardUIPresenter MEMBER _cardUIPresenter REQUIRED)
    Q_PROPERTY(QQuickItem* addCard MEMBER _addCard REQUIRED)
    Q_PROPERTY(QQuickItem* lockedCard MEMBER _lockedCard REQUIRED)

public:
    void Setup(const fight::CardData& card, const player::CardState& state) {
        _cardUIPresenter->Setup(card, state);
        _addCard->setVisible(false);
        _lockedCard->setVisible(false);
    }

private:
    fight::CardUIPresenter* _cardUIPresenter = nullptr;
    QQuickItem* _addCard = nullptr;
    QQuickItem* _lockedCard = nullptr;
};

}  // namespace building
