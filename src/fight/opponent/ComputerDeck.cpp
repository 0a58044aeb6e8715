/*
 * Reworks a copy of the deck in two passes, wild cards first and move cards second. In both, a
 * card that must go, or that chance picks, passes to Replace, which draws from a list of
 * candidates. The deck's size and its number of wild cards stay as they were.
 */
#include "fight/opponent/ComputerDeck.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace fight {

using engine::Random;
using player::CardState;

std::vector<CardState> ComputerDeck::From(std::vector<CardState> deck) const {
    VaryWildCards(deck);
    VaryMoveCards(deck);
    return deck;
}

void ComputerDeck::VaryWildCards(std::vector<CardState>& deck) const {
    for (CardState& card : deck) {
        if (card.cardClass != CardClass::wild) continue;
        // Listed anew for each wild card, since a replacement changes the counts. With a limit of
        // 2 and three copies of a card, the first copy is replaced; the other two are then within
        // the limit and stay unless chance picks them.
        const auto valid = ValidWildCards(deck);
        if (Random::Value() < config.RandomPlayerDeckMoveNoise || std::ranges::count(valid, card.cardID) == 0) {
            Replace(card, valid);
        }
    }
}

void ComputerDeck::VaryMoveCards(std::vector<CardState>& deck) const {
    std::vector<std::string> candidates;
    for (const auto& [id, card] : catalogue.Cards) {
        if (!card.IsWildCard() && SuitsDojo(card) && !withheldCards.contains(id)) candidates.push_back(id);
    }
    for (int i = 0; i < std::ssize(deck); ++i) {
        CardState& card = deck[i];
        if (card.cardClass == CardClass::wild) continue;
        if (Random::Value() < config.RandomPlayerDeckColorNoise) {
            // Only the classes change places, so the deck keeps as many cards of each class. The
            // first card can only draw itself.
            CardState& earlier = deck[Random::Range(0, std::max(i, 1))];
            if (earlier.cardClass != CardClass::wild) std::swap(card.cardClass, earlier.cardClass);
        }
        if (Random::Value() < config.RandomPlayerDeckMoveNoise || !SuitsDojo(catalogue.Cards.at(card.cardID))) {
            Replace(card, candidates);
        }
    }
}

std::vector<std::string> ComputerDeck::ValidWildCards(const std::vector<CardState>& deck) const {
    std::vector<std::string> valid;
    for (const auto& skill : student.skillTree) {
        // A card at its limit still counts, so a replacement may bring it one copy over.
        const auto copies = std::ranges::count(deck, skill.sinergyCardID, &CardState::cardID);
        if (skill.LvlToUnlock <= naturalLevel && copies <= catalogue.DeckConfiguration.MaxPerMoveCard) {
            valid.push_back(skill.sinergyCardID);
        }
    }
    return valid;
}

bool ComputerDeck::SuitsDojo(const CardData& card) const {
    return card.OnlyInDojo == player::StaffDojo::None || card.OnlyInDojo == student.staffDojo;
}

void ComputerDeck::Replace(CardState& card, const std::vector<std::string>& candidates) const {
    // Without candidates the card stays, even one that the student may not use.
    if (candidates.empty()) return;
    card.cardID = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    // Levels count from 0: a card at level 7 whose replacement has 5 levels drops to 4, while a
    // lower level is kept.
    card.level = std::min(card.level, catalogue.Cards.at(card.cardID).CardMaxLevel() - 1);
}

}  // namespace fight
