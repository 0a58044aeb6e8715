/*
 * Shows whether a floor expansion is on offer or under way, and leads taps to the expansion's
 * pop-up or to a paid rush. The two areas follow the handler's state as it was at `Init`, while a
 * tap asks for the state afresh.
 */
#include "building/expansion/ExpansionFloorController.h"

#include "building/camera/BuildingCameraHandler.h"
#include "building/layout/BuildingHandler.h"
#include "building/layout/Rush.h"
#include "building/scene/BuildingSceneController.h"
#include "player/state/BuildingSaveState.h"
#include "tools/time/TimeManager.h"

namespace building {
namespace {

bool WorldTakesTaps() {
    return BuildingSceneController::Instance()->Camera()->CanInteractWithWorldUI();
}

}  // namespace

void ExpansionFloorController::Init(BuildingHandler* handler) {
    _handler = handler;
    _acceptArea = handler->State().RoomExpansionAvailable;
    _timerArea = handler->State().RoomExpansionRunning;
    UpdateVisuals();
}

void ExpansionFloorController::UpdateVisuals() {
    // Without a running timer, the fill and the text keep their last values.
    if (_timerArea) {
        _timerFill = _handler->NormalizedExpansionTimeLeft();
        _timerText =
            QString::fromStdString(tools::TimeManager::GetHumanFormattedTimeSpan(_handler->ExpansionTimeLeft()));
    }
    emit changed();
}

void ExpansionFloorController::OpenPopup() {
    if (WorldTakesTaps() && _handler->State().RoomExpansionAvailable) _handler->RoomExpansionPopup();
}

void ExpansionFloorController::Rush() {
    if (!WorldTakesTaps() || !_handler->State().RoomExpansionRunning) return;
    OfferRush("Floor Expansion Rush", _handler->ExpansionTimeLeft(), engine::Guard(this, [this] { RushCallback(); }));
}

void ExpansionFloorController::RushCallback() {
    // The expansion may have ended while the offer was open, so the state is tested before the
    // payment, and a finished one costs nothing. The time left is read again too, so the payment
    // is for what remains now.
    if (_handler->State().RoomExpansionRunning && PayForRush(_handler->ExpansionTimeLeft()))
        _handler->FinishExpansion();
}

}  // namespace building
