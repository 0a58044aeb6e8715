/*
 * Judges which combo a selection makes and finds a colour group in a hand, without storing
 * anything. ComboOf first refuses a selection of the wrong size or with empty slots, which lets
 * both helpers dereference each card. It then combines their answers, and a selection that passes
 * both is epic.
 */
#include "fight/rules/Combos.h"

#include <algorithm>
#include <optional>

namespace fight {
namespace {

constexpr size_t c_colorGroupSize = 3;

bool SharesOneColor(const FightCards& cards) {
    std::optional<CardClass> color;
    for (const FightCard* card : cards) {
        if (card->IsValidJoker()) continue;
        if (card->Effect() == CardEffect::joker || (color && color != card->State().cardClass)) return false;
        color = card->State().cardClass;
    }
    // The colour stays unset when all cards are valid jokers, so three of them make no colour
    // combo but can still follow a speciality.
    return color && color != CardClass::wild;
}

bool FollowsSpecialty(const FightCards& cards, const std::vector<CardType>& specialty) {
    return std::ranges::equal(cards, specialty, [](const FightCard* card, CardType move) {
        return card->Type() == move || card->IsValidJoker();
    });
}

}  // namespace

ComboType ComboOf(const FightCards& selection, const std::vector<CardType>& specialtyCombo, int slotsNeeded) {
    if (std::ssize(selection) != slotsNeeded || std::ranges::count(selection, nullptr) > 0) return ComboType::NoCombo;
    const bool color = SharesOneColor(selection);
    if (FollowsSpecialty(selection, specialtyCombo)) return color ? ComboType::EpicCombo : ComboType::SpecialtyCombo;
    return color ? ComboType::ColorCombo : ComboType::NoCombo;
}

FightCards ColorGroupOf(const FightCards& hand) {
    for (const FightCard* first : hand) {
        const CardClass color = first->State().cardClass;
        FightCards group = hand;
        // Filtering a copy keeps the hand's order. For classes A, B, B, A, B, the A group stops at
        // 2 cards and the B group of 3 is returned.
        std::erase_if(group, [color](const FightCard* card) { return card->State().cardClass != color; });
        if (color != CardClass::wild && group.size() >= c_colorGroupSize) return group;
    }
    return {};
}

}  // namespace fight
