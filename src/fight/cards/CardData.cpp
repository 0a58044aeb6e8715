/*
 * Answers questions about a catalogue card: its class, which moves it beats or loses to, and the
 * keys of its pictures and movement. Wildness is judged by type when a class is drawn, but by
 * effect for icons and animations.
 */
#include "fight/cards/CardData.h"

#include "engine/core/Random.h"
#include "fight/cards/CardConfig.h"
#include "shell/config/GameConfig.h"

namespace fight {

const CardData* CardData::GetCardData(const std::string& cardID) {
    return shell::GameConfig::CardsConfig().Find(cardID);
}

CardClass CardData::GetRandomCardClass() {
    // The bound is the value of `wild`, 3, so the move classes must keep the values below it.
    return static_cast<CardClass>(engine::Random::Range(0, static_cast<int>(CardClass::wild)));
}

CardClass CardData::GetRandomCardClass(const std::string& cardID) {
    const CardData* card = GetCardData(cardID);
    // An unknown id gets a move class too.
    return card && card->cardType == CardType::Wild ? CardClass::wild : GetRandomCardClass();
}

bool CardData::IsWildCard() const {
    // Any effect not listed here counts as wild, so a new kind of move effect has to be added.
    return cardEffect != CardEffect::attack && cardEffect != CardEffect::punch && cardEffect != CardEffect::kick &&
           cardEffect != CardEffect::grapple;
}

CardType CardData::WinsAgainstType() const {
    switch (cardType) {
        case CardType::Punch: return CardType::Grapple;
        case CardType::Kick: return CardType::Punch;
        case CardType::Grapple: return CardType::Kick;
        case CardType::Wild: break;
    }
    return CardType::Wild;
}

// This mirrors WinsAgainstType(): Punch wins against Grapple, so Grapple loses against Punch.
// Change both together. Wild stands for no such move.
CardType CardData::LoseAgainstType() const {
    switch (cardType) {
        case CardType::Punch: return CardType::Kick;
        case CardType::Kick: return CardType::Grapple;
        case CardType::Grapple: return CardType::Punch;
        case CardType::Wild: break;
    }
    return CardType::Wild;
}

std::string CardData::TypeIconKey() const {
    // A `block` card gives "block.icon"; an `attack` card of type Kick gives "Kick.icon".
    return (IsWildCard() ? protocol::EnumName(cardEffect) : protocol::EnumName(cardType)) + ".icon";
}

std::string CardData::FightMoveKey() const {
    return "Card." + cardID;
}

std::string CardData::AnimationID() const {
    if (!OverwriteAnimationID.empty()) return OverwriteAnimationID;
    return IsWildCard() ? protocol::EnumName(cardEffect) : cardID;
}

}  // namespace fight
