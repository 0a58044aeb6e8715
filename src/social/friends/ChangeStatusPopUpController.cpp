/*
 * Passes each button of the status pop-up on to its model's actions.
 */
#include "social/friends/ChangeStatusPopUpController.h"

#include "player/backend/BackendTypes.h"

namespace social {

void ChangeStatusPopUpController::OnAvailableButtonClicked() {
    CloseChangeStatusPopUpScene();
    player::RunIfSet(Model()->OnGreenButtonClickedEvent);
}

void ChangeStatusPopUpController::OnBusyButtonClicked() {
    CloseChangeStatusPopUpScene();
    player::RunIfSet(Model()->OnRedButtonClickedEvent);
}

void ChangeStatusPopUpController::CloseChangeStatusPopUpScene() {
    // The two status buttons come through here as well, so this action cannot take it that nothing
    // was chosen.
    player::RunIfSet(Model()->OnCloseButtonClickedEvent);
    Close();
}

}  // namespace social
