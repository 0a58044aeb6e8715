#pragma once

#include <string>

#include "engine/core/Event.h"
#include "fight/cards/CardData.h"
#include "player/state/CardState.h"
#include "protocol/time/DateTime.h"

namespace fight {

/// An entry of the player's collection: a card owned in one class, with its level and spare copies.
/// An entry whose card has left the catalogue has no levels and cannot be upgraded.
struct CompleteCardState : player::CardState {
    /// Raised after a level-up and after cards were added to the collection.
    static inline engine::Event<> OnCardUpdate;
    static inline engine::Event<> OnIsNewChanged;

    protocol::DateTime receivedDate;
    int cardDuplicates = 0;

    CompleteCardState() = default;
    CompleteCardState(std::string id, CardClass colourClass, int levelIndex, int amountOfCardsEarned, bool isNew);

    bool IsNew() const { return _isNew; }
    void SetIsNew(bool isNew);
    /// True for the first reader only.
    bool IsNewReward();

    int NaturalLevel() const { return level + 1; }
    const CardUpgradeData& CurrentUpgrade() const;
    /// Null at the last level.
    const CardUpgradeData* NextUpgrade() const;
    player::StaffDojo Dojo() const;
    bool IsInMaxLevel() const { return NextUpgrade() == nullptr; }
    /// Whether the copies suffice; the price is not looked at.
    bool CanUpgrade() const;

    /// Pays coins and copies for the next level; false, with nothing changed, when either falls short.
    bool LevelUp();
    /// Levels cannot be lost: this debug command changes nothing.
    bool LevelDown() { return false; }
    /// Does nothing at the last level.
    void IncrementDuplicates(int amount);

    protocol::Json WriteJson() const;
    void ReadJson(const protocol::Json& json);

private:
    bool _isNew = false;
    bool _isNewReward = false;
};

}  // namespace fight
