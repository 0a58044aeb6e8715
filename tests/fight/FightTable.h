#pragma once

#include <sstream>
#include <string>

#include "fight/rules/SlotResolution.h"

namespace fight::testing {

/// One card per effect, named after it, and the attacks "Punch", "Kick" and "Grapple". Every card costs 2 and lasts
/// two rounds; moves deal 5, `duplicateDmg` doubles punches, and the other wild cards have the value 3.
inline CardConfig SmallCatalogue() {
    CardConfig catalogue;
    catalogue.DeckConfiguration.MaxPerMoveCard = 2;
    const auto add = [&](const std::string& id, CardEffect effect, CardType type, int value) {
        catalogue.Cards[id] = {id, effect, type, {{.effectValue = value, .cost = 2, .duration = 2}}, CardType::Punch};
    };
    for (int move = 0; move < 3; ++move) {
        const auto type = static_cast<CardType>(move);
        const auto effect = static_cast<CardEffect>(static_cast<int>(CardEffect::punch) + move);
        add(protocol::EnumName(type), CardEffect::attack, type, 5);
        add(protocol::EnumName(effect), effect, type, 5);
    }
    for (int wild = static_cast<int>(CardEffect::health); wild <= static_cast<int>(CardEffect::repeat); ++wild) {
        const auto effect = static_cast<CardEffect>(wild);
        add(protocol::EnumName(effect), effect, CardType::Wild, effect == CardEffect::duplicateDmg ? 2 : 3);
    }
    return catalogue;
}

/// Some cards go without a movement, so that every way of ordering two wild cards is taken.
inline bool HasSegment(const FightCard& card) {
    return static_cast<int>(card.Effect()) % 3 != 1;
}

inline void ResolveSlot(Fighter& first, Fighter& second, int slot) {
    SlotResolution resolution(first, second, slot, HasSegment);
    while (const auto beat = resolution.Next()) resolution.Apply(*beat);
}

/// Reveals both selections and resolves their slots.
inline void Resolve(Fighter& first, Fighter& second) {
    first.RevealSelection();
    second.RevealSelection();
    for (int slot = 0; slot < Fighter::c_slotCount; ++slot) ResolveSlot(first, second, slot);
}

/// Two fighters of 30 health on one device, without a display.
class FightTable {
public:
    FightingConfig config{.PlayerMaxEnergy = 10,
                          .PlayerEnergyReceivedPerTurn = 5,
                          .PlayerStartingEnergy = 6,
                          .PlayerHealth = 30,
                          .CardsToSelectPerTurn = 3,
                          .CardsToDrawPerTurn = 5};
    CardConfig catalogue = SmallCatalogue();
    FighterListener nobody;
    Fighter local;
    Fighter remote;

    /// The speciality of both is grapple, kick, grapple.
    explicit FightTable(bool online = false, bool localFirst = true)
        : local(config, catalogue, Profile(false), nobody),
          remote(config, catalogue, Profile(online), nobody),
          _localFirst(localFirst) {}

    /// An online match between these two, under other rules and cards.
    FightTable(const FightingConfig& rules, const CardConfig& cards, const FighterProfile& own, FighterProfile opponent,
               bool localFirst)
        : config(rules),
          catalogue(cards),
          local(config, catalogue, own, nobody),
          remote(config, catalogue, Mirrored(std::move(opponent)), nobody),
          _localFirst(localFirst) {}

    /// Reads "Punch:1 joker Kick". Without a class each move of the list gets another, so they make no colour combo.
    std::vector<player::CardState> Cards(const std::string& list) const {
        std::vector<player::CardState> cards;
        std::istringstream words(list);
        for (std::string word; words >> word;) {
            const std::string id = word.substr(0, word.find(':'));
            const int color = id == word ? static_cast<int>(cards.size()) % 3 : word.back() - '1';
            cards.emplace_back(id, catalogue.Cards.at(id).IsWildCard() ? CardClass::wild : CardClass(color), 0);
        }
        return cards;
    }

    /// Starts a round with these cards in the local hand.
    FightCards Deal(const std::string& list) { return Deal(Cards(list)); }

    FightCards Deal(const std::vector<player::CardState>& hand) {
        for (const FightCard* card : FightCards(local.DrawnCards())) local.RemoveCardFromHand(*card);
        for (const auto& card : hand) local.ReceiveCard(card);
        local.StartSelection();
        ApplyStartOfRoundStates(local, remote);
        return local.DrawnCards();
    }

    /// Plays one round, whatever the cards cost.
    void Play(const std::string& localCards, const std::string& remoteCards) {
        if (!Reveal(localCards, remoteCards)) return;
        for (int slot = 0; slot < Fighter::c_slotCount; ++slot) ResolveSlot(slot);
    }

    /// Starts a round and reveals both selections; false when the fight ended at the start of the round.
    bool Reveal(const std::string& localCards, const std::string& remoteCards) {
        return Reveal(Cards(localCards), Cards(remoteCards));
    }

    bool Reveal(const std::vector<player::CardState>& localCards, const std::vector<player::CardState>& remoteCards) {
        const FightCards hand = Deal(localCards);
        if (Over()) return false;
        local.AcceptSelection();
        for (FightCard* card : hand) local.PlayAtBaseCost(*card);
        remote.MirrorSelection(remoteCards, {});
        First().RevealSelection();
        Second().RevealSelection();
        return true;
    }

    void ResolveSlot(int slot) { testing::ResolveSlot(First(), Second(), slot); }

    bool Over() const { return local.KnockedOut() || remote.KnockedOut(); }

private:
    Fighter& First() { return _localFirst ? local : remote; }
    Fighter& Second() { return _localFirst ? remote : local; }

    static FighterProfile Mirrored(FighterProfile profile) {
        profile.mirrored = true;
        return profile;
    }

    static FighterProfile Profile(bool mirrored) {
        return {.specialtyCombo = {CardType::Grapple, CardType::Kick, CardType::Grapple}, .mirrored = mirrored};
    }

    bool _localFirst;
};

}  // namespace fight::testing
