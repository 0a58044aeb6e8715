/*
 * Signs each card of the own deck with one fresh key and later trades dealt signatures back for
 * their cards. `Take` shrinks the list that `Signatures` reads, so the full deck can be published
 * only before the first `Take`.
 */
#include "matchmaking/wire/SignedDeck.h"

#include <algorithm>

#include "matchmaking/wire/Rsa.h"
#include "matchmaking/wire/WirePayloads.h"

namespace matchmaking {

std::optional<SignedDeck> SignedDeck::Sign(const std::vector<player::CardState>& deck, std::stop_token cancel) {
    const RsaSigner signer;
    SignedDeck result;
    result._publicKey = signer.PublicKey();
    for (const player::CardState& card : deck) {
        // Asked before each card, so a request made while the key is being generated takes effect
        // only afterwards.
        if (cancel.stop_requested()) {
            return std::nullopt;
        }
        result._cards.push_back({signer.Sign(Encode(card)), card});
    }
    return result;
}

std::vector<Bytes> SignedDeck::Signatures() const {
    std::vector<Bytes> signatures;
    for (const SignedCard& entry : _cards) {
        signatures.push_back(entry.signature);
    }
    return signatures;
}

std::vector<player::CardState> SignedDeck::Take(const std::vector<Bytes>& signatures) {
    std::vector<player::CardState> taken;
    for (const Bytes& signature : signatures) {
        const auto found = std::ranges::find(_cards, signature, &SignedCard::signature);
        if (found != _cards.end()) {
            taken.push_back(found->card);
            // Equal cards have equal signatures, so each occurrence takes one copy, and a repeat
            // beyond the last copy finds nothing.
            _cards.erase(found);
        }
    }
    return taken;
}

}  // namespace matchmaking
