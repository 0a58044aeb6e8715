#pragma once

#include <vector>

#include "matchmaking/wire/RsaPublicKey.h"
#include "player/state/CardState.h"

namespace matchmaking {

/// What this client knows of the opponent's deck: the signatures that it published. This client deals from them and
/// holds every card that the opponent shows against those that it was dealt.
class OpponentDeck {
public:
    OpponentDeck() = default;
    OpponentDeck(std::vector<Bytes> signatures, RsaPublicKey key);

    /// Draws up to `amount` signatures at random, never filling the hand beyond `handLimit`.
    std::vector<Bytes> Deal(int amount, int handLimit);
    /// Takes shown cards out of the hand. False when one of them matches no signature of the hand: a card that is
    /// still in the deck was never dealt, and one shown before has left the hand.
    bool Verify(const std::vector<player::CardState>& shown);

    int Left() const { return static_cast<int>(_undealt.size()); }
    int HandSize() const { return static_cast<int>(_hand.size()); }

private:
    std::vector<Bytes> _undealt;
    std::vector<Bytes> _hand;
    RsaPublicKey _key;
};

}  // namespace matchmaking
