/*
 * Keeps a copy of a deck line together with the display values made from it. DeckCardsHandler
 * fills it, finds it by the line's id and class, and subscribes to its click; the row itself does
 * not change the deck.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "player/state/DeckCardState.h"

namespace progression {

/// One line of the deck list. A tap takes one copy out.
class DeckCardItem : public engine::Button {
    Q_OBJECT
    QML_ELEMENT
    /// The card's id and class number: "Jab.0".
    Q_PROPERTY(QString cardKey MEMBER _cardKey NOTIFY changed)
    Q_PROPERTY(QString cardName MEMBER _cardName NOTIFY changed)
    Q_PROPERTY(QString typeIcon MEMBER _typeIcon NOTIFY changed)
    Q_PROPERTY(QString movePicture MEMBER _movePicture NOTIFY changed)
    Q_PROPERTY(QColor tone MEMBER _tone NOTIFY changed)
    Q_PROPERTY(int cardClass READ ClassNumber NOTIFY changed)
    Q_PROPERTY(int amount READ Amount NOTIFY changed)

public:
    void Setup(const player::DeckCardState& line);
    // Refers to the row's own line, which the next Setup overwrites; copy it to keep the old
    // values.
    const player::DeckCardState& Line() const { return _line; }

signals:
    void changed();

private:
    int ClassNumber() const { return static_cast<int>(_line.cardClass); }
    int Amount() const { return _line.amount; }

    player::DeckCardState _line;
    QString _cardKey;
    QString _cardName;
    QString _typeIcon;
    QString _movePicture;
    // Stays grey until a Setup finds the card in the catalogue.
    QColor _tone = Qt::gray;
};

}  // namespace progression
