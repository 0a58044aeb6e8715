/*
 * Fills the skins list with the model's student and clears the new-skin mark; SetVariables comes
 * first because Init dereferences the student.
 */
#include "building/skins/StudentSkinsSceneController.h"

#include "player/staff/StaffData.h"
#include "player/staff/StaffState.h"

namespace building {

engine::Routine StudentSkinsSceneController::InitializeScene() {
    _skinsInfo->SetVariables(*Model()->StudentData);
    _skinsInfo->Init(nullptr);
    Model()->StudentData->StaffState()->hasNewSkin = false;
    co_return;
}

}  // namespace building
