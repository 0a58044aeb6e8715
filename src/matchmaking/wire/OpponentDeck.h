#pragma once

#include <vector>

#include "matchmaking/wire/RsaPublicKey.h"
#include "player/state/CardState.h"

namespace matchmaking {

/// What this client knows of the opponent's deck: the signatures that it published. This client deals from them and
/// holds every card that the opponent shows against them.
class OpponentDeck {
public:
    OpponentDeck() = default;
    OpponentDeck(std::vector<Bytes> signatures, RsaPublicKey key);

    /// Draws up to `amount` signatures at random, never filling the hand beyond `handLimit`.
    std::vector<Bytes> Deal(int amount, int handLimit);
    /// Takes shown cards out of the hand. False when one of them matches no remaining signature.
    bool Verify(const std::vector<player::CardState>& shown);

    int Left() const { return static_cast<int>(_undealt.size()); }
    int HandSize() const { return _handSize; }

private:
    std::vector<Bytes> _undealt;
    std::vector<Bytes> _unshown;
    RsaPublicKey _key;
    int _handSize = 0;
};

}  // namespace matchmaking
