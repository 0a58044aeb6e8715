/*
 * Keeps the opponent's signatures in two piles: `Deal` moves random ones from the undealt pile to
 * the hand, and `Verify` strikes out of the hand those that shown cards match. Dealing therefore
 * has to come before verifying.
 */
#include "matchmaking/wire/OpponentDeck.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "matchmaking/wire/Rsa.h"
#include "matchmaking/wire/WirePayloads.h"

namespace matchmaking {

OpponentDeck::OpponentDeck(std::vector<Bytes> signatures, RsaPublicKey key)
    : _undealt(std::move(signatures)), _key(std::move(key)) {}

std::vector<Bytes> OpponentDeck::Deal(int amount, int handLimit) {
    std::vector<Bytes> dealt;
    while (std::ssize(dealt) < amount && !_undealt.empty() && HandSize() < handLimit) {
        // `Left()` has to be an exclusive bound here, as that index is already past the end.
        const auto drawn = _undealt.begin() + engine::Random::Range(0, Left());
        dealt.push_back(*drawn);
        _hand.push_back(std::move(*drawn));
        _undealt.erase(drawn);
    }
    return dealt;
}

bool OpponentDeck::Verify(const std::vector<player::CardState>& shown) {
    const RsaVerifier verifier(_key);
    for (const player::CardState& card : shown) {
        const Bytes message = Encode(card);
        const auto match =
            std::ranges::find_if(_hand, [&](const Bytes& signature) { return verifier.Verify(message, signature); });
        // Cards matched before the failing one have already left the hand.
        if (match == _hand.end()) {
            return false;
        }
        _hand.erase(match);
    }
    return true;
}

}  // namespace matchmaking
