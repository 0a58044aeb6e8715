#pragma once

#include <optional>
#include <stop_token>
#include <vector>

#include "matchmaking/wire/RsaPublicKey.h"
#include "player/state/CardState.h"

namespace matchmaking {

/// The own match deck with a signature per card. Only the signatures are published, and the opponent deals from
/// them, so nobody picks their own draw and nobody can play a card that was not in the deck.
class SignedDeck {
public:
    /// Signs with a fresh key pair, whose private half is then dropped. Slow: run it outside the frame loop.
    /// Gives nothing once `cancel` has been requested.
    static std::optional<SignedDeck> Sign(const std::vector<player::CardState>& deck, std::stop_token cancel = {});

    const RsaPublicKey& PublicKey() const { return _publicKey; }
    /// Of the cards not yet taken, in deck order.
    std::vector<Bytes> Signatures() const;
    int Size() const { return static_cast<int>(_cards.size()); }

    /// Removes and returns the cards behind dealt signatures. A signature that is no card of this deck is skipped.
    std::vector<player::CardState> Take(const std::vector<Bytes>& signatures);

private:
    struct SignedCard {
        Bytes signature;
        player::CardState card;
    };

    RsaPublicKey _publicKey;
    std::vector<SignedCard> _cards;
};

}  // namespace matchmaking
