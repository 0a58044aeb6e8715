/*
 * Takes an entry of the collection through its life: it gains copies, trades coins and copies for
 * a level, and is written out and read back. A level-up asks CanUpgrade first, then takes the
 * coins, then the copies, and only then raises the level, saves and raises the events. Saving and
 * loading pass through the flat SavedCard, which sets the fields declared here beside those of the
 * base card.
 */
#include "fight/cards/CompleteCardState.h"

#include <utility>

#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "tools/events/EventsManager.h"
#include "tools/time/TimeManager.h"

namespace fight {
namespace {

struct SavedCard : player::CardState {
    protocol::DateTime receivedDate;
    int cardDuplicates = 0;
    bool IsNew = false;
};
BOOST_DESCRIBE_STRUCT(SavedCard, (player::CardState), (receivedDate, cardDuplicates, IsNew))

void SaveOwnedCards() {
    player::VZProfile::Instance()->PartialSave(player::VZProfile::c_deckSaveName);
}

}  // namespace

CompleteCardState::CompleteCardState(std::string id, CardClass colourClass, int levelIndex, int amountOfCardsEarned,
                                     bool isNew)
    : CardState(std::move(id), colourClass, levelIndex),
      receivedDate(tools::Now()),
      cardDuplicates(amountOfCardsEarned),
      _isNew(isNew),
      _isNewReward(isNew) {}

void CompleteCardState::SetIsNew(bool isNew) {
    _isNew = isNew;
    OnIsNewChanged();
}

// The exchange reads and clears in one step, while the flag behind IsNew stays as it was.
bool CompleteCardState::IsNewReward() {
    return std::exchange(_isNewReward, false);
}

// Unlike NextUpgrade, this has no answer for a missing level: `at` throws when the level lies
// outside the card's table.
const CardUpgradeData& CompleteCardState::CurrentUpgrade() const {
    return CardData().CardUpgradeData.at(level);
}

// Levels count from 0: with a CardMaxLevel() of 5, level 3 gives the data at index 4 and level 4
// gives null. A card missing from the catalogue gives null too, so IsInMaxLevel holds for it.
const CardUpgradeData* CompleteCardState::NextUpgrade() const {
    const fight::CardData* card = fight::CardData::GetCardData(cardID);
    return card && level + 1 < card->CardMaxLevel() ? &card->CardUpgradeData.at(level + 1) : nullptr;
}

player::StaffDojo CompleteCardState::Dojo() const {
    const fight::CardData* card = fight::CardData::GetCardData(cardID);
    return card ? card->OnlyInDojo : player::StaffDojo::None;
}

bool CompleteCardState::CanUpgrade() const {
    const CardUpgradeData* next = NextUpgrade();
    return next && cardDuplicates >= next->duplicatesToReachThisLevel;
}

bool CompleteCardState::LevelUp() {
    if (!CanUpgrade()) return false;
    const CardUpgradeData& next = *NextUpgrade();
    // The coins go first because this step can refuse; leaving here keeps copies and level
    // untouched.
    if (!player::PlayerProfile::Instance()->ModifySoftCurrency(
            -next.SCtoReachThisLevel, true, store::ESoftSources::eNone, store::ESoftProductPurchasable::eCardUpgrade)) {
        return false;
    }
    player::VZProfile::Instance()->RemoveCardsFromCollection({{cardID, cardClass, next.duplicatesToReachThisLevel}});
    ++level;
    tools::CallEvent(tools::GameEvents::OnCardUpgraded, tools::CardEventParams(cardClass, cardID, 1));
    SaveOwnedCards();
    OnCardUpdate();
    return true;
}

void CompleteCardState::IncrementDuplicates(int amount) {
    if (IsInMaxLevel()) return;
    cardDuplicates += amount;
    SaveOwnedCards();
}

protocol::Json CompleteCardState::WriteJson() const {
    return protocol::ToJson(SavedCard{*this, receivedDate, cardDuplicates, _isNew});
}

void CompleteCardState::ReadJson(const protocol::Json& json) {
    const auto saved = protocol::FromJson<SavedCard>(json);
    static_cast<CardState&>(*this) = saved;
    receivedDate = saved.receivedDate;
    cardDuplicates = saved.cardDuplicates;
    // Both flags come from the one saved value, so an entry saved as new is a new reward again
    // after loading, even if IsNewReward was read before.
    _isNew = _isNewReward = saved.IsNew;
}

}  // namespace fight
