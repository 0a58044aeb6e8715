#include "matchmaking/wire/OpponentDeck.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "matchmaking/wire/Rsa.h"
#include "matchmaking/wire/WirePayloads.h"

namespace matchmaking {

OpponentDeck::OpponentDeck(std::vector<Bytes> signatures, RsaPublicKey key)
    : _undealt(signatures), _unshown(std::move(signatures)), _key(std::move(key)) {}

std::vector<Bytes> OpponentDeck::Deal(int amount, int handLimit) {
    std::vector<Bytes> dealt;
    while (std::ssize(dealt) < amount && !_undealt.empty() && _handSize < handLimit) {
        const auto drawn = _undealt.begin() + engine::Random::Range(0, Left());
        dealt.push_back(std::move(*drawn));
        _undealt.erase(drawn);
        ++_handSize;
    }
    return dealt;
}

bool OpponentDeck::Verify(const std::vector<player::CardState>& shown) {
    if (std::ssize(shown) > _handSize) {
        return false;
    }
    _handSize -= static_cast<int>(shown.size());
    const RsaVerifier verifier(_key);
    for (const player::CardState& card : shown) {
        const Bytes message = Encode(card);
        const auto match =
            std::ranges::find_if(_unshown, [&](const Bytes& signature) { return verifier.Verify(message, signature); });
        if (match == _unshown.end()) {
            return false;
        }
        _unshown.erase(match);
    }
    return true;
}

}  // namespace matchmaking
