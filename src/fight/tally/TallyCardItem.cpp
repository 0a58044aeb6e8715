/*
 * Shows one won card and runs its copy counter up on the upgrade bar; Setup has to come first,
 * since Reveal reads the card and the quantity that it stores.
 */
#include "fight/tally/TallyCardItem.h"

#include <algorithm>

#include "fight/cards/CompleteCardState.h"
#include "player/progress/VZProfile.h"
#include "progression/rewards/Reward.h"

namespace fight {

void TallyCardItem::Setup(const progression::Reward& reward) {
    player::VZProfile::Instance()->TryGetCardInDeck(reward.ID, reward.additionalInfo.value(), _card);
    _face->Setup(_card->CardData(), *_card);
    setProperty("quantity", reward.Qty);
    setProperty("isNew", _card->IsNew());
}

engine::Tween TallyCardItem::Reveal(float seconds) {
    setProperty("revealed", true);
    // The grant is already in cardDuplicates, so 7 copies held after winning 3 count from 4 to 7.
    const int before = std::max(0, _card->cardDuplicates - _quantity);
    const CardUpgradeData* next = _card->NextUpgrade();
    const auto needed = static_cast<float>(next ? next->duplicatesToReachThisLevel : before);
    return engine::TweenFloat(this, static_cast<float>(before), static_cast<float>(_card->cardDuplicates), seconds,
                              [this, needed](float copies) { _face->SetUpgradeProgressBar(copies, needed); });
}

}  // namespace fight
