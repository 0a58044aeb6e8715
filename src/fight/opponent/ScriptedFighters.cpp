/*
 * Builds decks that start with the script's cards in order, and plays the opponent's scripted
 * selections one per turn. Once the steps run out, the opponent falls back on the ordinary
 * computer's choice.
 */
#include "fight/opponent/ScriptedFighters.h"

#include "fight/opponent/ComputerChoice.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"

namespace fight {
namespace {

PlayerController::Cards FilledUp(PlayerController::Cards scripted, const std::string& staffID, bool useInitialDeck) {
    const int deckSize = shell::GameConfig::CardsConfig().DeckConfiguration.AmountOfCards;
    for (const auto& card : player::VZProfile::Instance()->GetDeckForMatch(staffID, useInitialDeck)) {
        // With 10 cards to a deck and 7 scripted, the first 3 of the student's deck follow. A
        // longer script is not cut.
        if (std::ssize(scripted) < deckSize) scripted.push_back(card);
    }
    return scripted;
}

}  // namespace

void FTUEPlayerController::SetOfflineDeck() {
    Rules().Deck = FilledUp(_cardsOrder.cardsOrder, Student().id, false);
}

void OpponentFTUEPlayerController::SetOfflineDeck() {
    Cards scripted;
    for (const auto& selection : _cardsOrder.selectedCards) {
        scripted.insert(scripted.end(), selection.cardsSelected.begin(), selection.cardsSelected.end());
    }
    Rules().Deck = FilledUp(std::move(scripted), Student().id, true);
}

void OpponentFTUEPlayerController::AcceptSelection() {
    if (_step >= _cardsOrder.selectedCards.size()) {
        // The ratio is still 0 here, since this class's SetOfflineDeck does not set it.
        RandomPlayerController::AcceptSelection();
        return;
    }
    PrepareComputerHand(Rules());
    const size_t count = _cardsOrder.selectedCards[_step++].cardsSelected.size();
    // Takes the front card each time, so the script's order holds only while the hand keeps the
    // deck's order. An empty hand ends the selection early.
    while (Rules().CardsSelected().size() < count && !Rules().DrawnCards().empty()) {
        Rules().PlayAtBaseCost(*Rules().DrawnCards().front());
    }
    Answer();
}

}  // namespace fight
