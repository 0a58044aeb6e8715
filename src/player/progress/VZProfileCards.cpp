/*
 * Keeps the player's cards as a map from card ID to one shared state per card class, and builds
 * decks from it. Adding and removing both find the state through FindOwnedCard, change its
 * duplicates in place and save once after the whole batch. Removing leaves the entry where it is,
 * so the card still counts as owned. The match deck comes from the student's own state instead of
 * this map.
 */
#include <algorithm>

#include "fight/cards/CardConfig.h"
#include "fight/cards/CompleteCardState.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffData.h"
#include "player/staff/StaffState.h"
#include "progression/collection/CollectionUtilities.h"
#include "shell/config/GameConfig.h"

namespace player {
namespace {

// A wild card gets a single wild entry, any other card gets all three class entries at once,
// whichever class was granted. Granting a class2 card thus also creates class1 and class3. The
// granted amount is not set here, the caller adds it.
VZProfile::CardClasses NewCollectionEntries(const CardAmount& card, bool isNew) {
    using enum fight::CardClass;
    VZProfile::CardClasses entries;
    for (const auto cardClass : card.cardClass == wild ? std::vector{wild} : std::vector{class1, class2, class3}) {
        entries[cardClass] = std::make_shared<fight::CompleteCardState>(card.cardID, cardClass, 0, 0, isNew);
    }
    return entries;
}

}  // namespace

const VZProfile::CardCollection& VZProfile::OwnedCards() {
    return Instance()->_ownedCards;
}

std::shared_ptr<fight::CompleteCardState> VZProfile::FindOwnedCard(const std::string& id, fight::CardClass cardClass) {
    const auto card = OwnedCards().find(id);
    if (card == OwnedCards().end()) return nullptr;
    const auto entry = card->second.find(cardClass);
    return entry == card->second.end() ? nullptr : entry->second;
}

void VZProfile::AddCardsToCollection(bool addToNew, const std::vector<CardAmount>& cards) {
    for (const CardAmount& card : cards) {
        // Entries are created only for an unknown ID, so a card already owned keeps its states.
        // The amount is then added in the same way for old and new cards.
        if (!_ownedCards.contains(card.cardID)) _ownedCards[card.cardID] = NewCollectionEntries(card, addToNew);
        // An owned card may still lack the class: a wild grant for a card held as class1 to class3
        // finds no entry and is only logged.
        if (const auto entry = FindOwnedCard(card.cardID, card.cardClass)) {
            entry->cardDuplicates += card.amount;
        } else {
            spdlog::error("The card {} does not exist in the class {}", card.cardID, card.cardClass);
        }
    }
    PartialSave(c_deckSaveName);
    fight::CompleteCardState::OnCardUpdate.Raise();
}

void VZProfile::RemoveCardsFromCollection(const std::vector<CardAmount>& cards) {
    for (const CardAmount& card : cards) {
        if (const auto entry = FindOwnedCard(card.cardID, card.cardClass)) {
            // The count stops at zero: removing 5 from 2 leaves 0, not -3.
            entry->cardDuplicates = std::max(0, entry->cardDuplicates - card.amount);
        }
    }
    PartialSave(c_deckSaveName);
}

void VZProfile::AddSkillCards(const StaffData& student, int naturalLevel, bool addToNew) {
    std::vector<CardAmount> unlocked;
    for (const StudentSkillData& skill : student.skillTree) {
        // The level must match exactly, so this has to run for each level reached: a call for
        // level 3 does not catch up on a skill of level 2. Amount 0 makes the card owned without
        // any duplicate.
        if (skill.LvlToUnlock == naturalLevel && !_ownedCards.contains(skill.sinergyCardID)) {
            unlocked.push_back({skill.sinergyCardID, fight::CardClass::wild, 0});
        }
    }
    AddCardsToCollection(addToNew, unlocked);
}

// Counts class entries, not card IDs, so one card may add up to three. The filter must be set,
// because calling an empty std::function throws.
int VZProfile::GetOwnedCardsAmount(const std::function<bool(const fight::CompleteCardState&)>& filter) const {
    int count = 0;
    for (const auto& [id, classes] : _ownedCards) {
        for (const auto& [cardClass, entry] : classes) count += filter(*entry);
    }
    return count;
}

bool VZProfile::TryGetCardInDeck(const std::string& id, fight::CardClass cardClass,
                                 std::shared_ptr<fight::CompleteCardState>& state) const {
    state = FindOwnedCard(id, cardClass);
    if (state) return true;
    // The caller gets a usable state even on false, but this one is not put into the collection.
    state = std::make_shared<fight::CompleteCardState>(id, cardClass, 0, 0, true);
    return false;
}

std::vector<const fight::CardData*> VZProfile::GetDeckByDojo(StaffDojo dojo) const {
    std::vector<const fight::CardData*> cards;
    for (const auto& [id, card] : shell::GameConfig::CardsConfig().Cards) {
        if (_ownedCards.contains(id) && (card.OnlyInDojo == StaffDojo::None || card.OnlyInDojo == dojo)) {
            // The pointers lead into the card configuration and are valid only as long as its
            // cards are.
            cards.push_back(&card);
        }
    }
    return cards;
}

std::vector<CardState> VZProfile::GetDeckForMatch(const std::string& studentID, bool useInitialDeckOnDefault) const {
    auto student = FindOwnedStaff(studentID);
    if (!student) {
        // The error is left out only when the caller accepts the initial deck and the game is
        // played offline.
        if (!useInitialDeckOnDefault || !matchmaking::MatchmakingManager::Instance()->PlayingOffline()) {
            spdlog::error("The deck of {} was asked for, but the player does not own that student", studentID);
        }
        student = std::make_shared<StaffState>(studentID, 0, true);
    }
    std::vector<CardState> deck = student->StaffDeckForMatch();
    progression::CollectionUtilities::Shuffle(deck);
    return deck;
}

}  // namespace player
