/*
 * Wires the deck editor's widgets together through callbacks. The grid sends a card to the deck
 * list or to the info panel, and the student strip reports a selection that reloads the portrait,
 * the deck list and the grid. Changing student and leaving the scene both pass through the same
 * check for unsaved changes, which runs the pending action at once or hands it to a popup.
 */
#include "progression/deck/DeckManagerSceneController.h"

#include "fight/face/CardsInfo.h"
#include "player/staff/StaffData.h"
#include "player/staff/StaffState.h"
#include "player/widgets/StaffUIPresenter.h"
#include "progression/card_grid/CardsCollection.h"
#include "progression/deck/DeckCardsHandler.h"
#include "progression/deck/StudentSelector.h"
#include "shell/popups/MasterPopupSceneModel.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/widgets/TabHolder.h"

namespace progression {

engine::Routine DeckManagerSceneController::InitializeScene() {
    _cardCollection->InitializeCardCollection(
        [this](const fight::CompleteCardState& card) { _deckCardsHandler->AddCard(card.cardID, card.cardClass); },
        [this](const fight::CompleteCardState& card) { _cardsInfo->ShowCardInfo(card); });
    // UpdateStaff selects the first student before it returns, so OnSelectStaff can already run
    // inside this call, without the unsaved-changes check. By then the grid has its card
    // callbacks.
    _studentSelector->UpdateStaff(Model() ? Model()->startingStudent : "",
                                  std::bind_front(&DeckManagerSceneController::OnSelectStaff, this),
                                  std::bind_front(&DeckManagerSceneController::CheckForDeckNotSaved, this));
    _tabsHolder->Init(0);
    _tabsHolder->OnTabSelected.Subscribe(
        this, [this](tools::ActivableTab*, int index) { _cardCollection->ToggleWildCards(index == 0); });
    co_return;
}

void DeckManagerSceneController::OnSelectStaff(const player::StaffData& student) {
    const std::shared_ptr<player::StaffState> state = student.StaffState();
    _selectedStudent->InitStaff(*state);
    _deckCardsHandler->Setup(state);
    _cardCollection->OnStaffSelected(state);
}

// An open card panel takes the back press for itself, so leaving the editor needs another one.
void DeckManagerSceneController::OnBack() {
    if (_cardsInfo->isVisible()) {
        _cardsInfo->HideCardInfo();
    } else if (tools::TransitionManager::EnableBackButton()) {
        CheckForDeckNotSaved(engine::Guard(this, [this] { Close(); }));
    }
}

// The popup takes over onAccept, so nothing after a call to this method may assume that the action
// has already run.
void DeckManagerSceneController::CheckForDeckNotSaved(std::function<void()> onAccept) {
    if (!_deckCardsHandler->DeckHasChanged()) {
        onAccept();
        return;
    }
    shell::MasterPopupSceneModel question(tools::Text("UnsavedDeck.Title"), tools::Text("UnsavedDeck.Desc"),
                                          std::move(onAccept));
    question.pivot = "Mid";
    tools::OpenPopup(tools::SceneIdentifier::SimpleOptionPopUp, std::move(question));
}

}  // namespace progression
