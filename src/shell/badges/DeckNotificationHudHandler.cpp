/*
 * Recounts when a card is updated or the deck manager is left, handing the profile a test for
 * owned cards.
 */
#include "shell/badges/DeckNotificationHudHandler.h"

#include "fight/cards/CompleteCardState.h"
#include "player/progress/VZProfile.h"
#include "progression/deck/DeckManagerSceneController.h"

namespace shell {

void DeckNotificationHudHandler::Subscribe() {
    RefreshOn(fight::CompleteCardState::OnCardUpdate, progression::DeckManagerSceneController::OnDeckManagerExit);
}

void DeckNotificationHudHandler::Refresh() {
    // One test joins both conditions, so a card meeting both passes once.
    UpdateNotification(player::VZProfile::Instance()->GetOwnedCardsAmount(
        [](const fight::CompleteCardState& card) { return card.CanUpgrade() || card.IsNew(); }));
}

}  // namespace shell
