#pragma once

#include <memory>

#include "engine/tweens/Tween.h"
#include "fight/face/CardUIPresenter.h"

namespace progression {
struct Reward;
}

namespace fight {

/// One card of the pack that a fight has won, with the copies it adds to the collection.
class TallyCardItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fight::CardUIPresenter* face MEMBER _face REQUIRED)
    Q_PROPERTY(int quantity MEMBER _quantity NOTIFY changed)
    /// The card was not in the collection before; the mark stays until the deck editor shows the card.
    Q_PROPERTY(bool isNew MEMBER _isNew NOTIFY changed)
    Q_PROPERTY(bool revealed MEMBER _revealed NOTIFY revealedChanged)

public:
    /// The reward must have been granted.
    void Setup(const progression::Reward& reward);
    /// Brings the card in and counts its copies up from what the player had before.
    engine::Tween Reveal(float seconds);

signals:
    void changed();
    void revealedChanged();

private:
    CardUIPresenter* _face = nullptr;
    std::shared_ptr<CompleteCardState> _card;
    int _quantity = 0;
    bool _isNew = false;
    bool _revealed = false;
};

}  // namespace fight
