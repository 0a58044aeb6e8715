// A building's next floor: earned by a chapter, bought, and waited for or rushed.

#include "building/expansion/ExpansionFloorController.h"
#include "building/expansion/ExpansionPopupSceneModel.h"
#include "building/layout/BuildingConfiguration.h"
#include "building/layout/BuildingHandler.h"
#include "building/layout/Rush.h"
#include "building/rooms/Production.h"
#include "building/scene/BuildingSceneController.h"
#include "engine/assets/Assets.h"
#include "player/account/PlayerProfile.h"
#include "player/state/BuildingSaveState.h"
#include "progression/missions/MissionsManager.h"
#include "shell/audio/AudioManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/time/TimeManager.h"

namespace building {

// The lookup goes by the current number of floors, so when `FinishExpansion` raises `LevelAmount`
// the next call asks for a later entry. A null result counts as no floor to add.
const FloorConfiguration* BuildingHandler::FloorInForce() const {
    return _config->GetFloorStats(_bss->LevelAmount);
}

bool BuildingHandler::HasExpansion() const {
    return FloorInForce() && (_bss->RoomExpansionAvailable || _bss->RoomExpansionRunning);
}

// Returns true only if this call put a floor on offer. `HasExpansion` keeps a floor that is
// already on offer or going up from being offered again.
bool BuildingHandler::OfferEarnedFloor() {
    const FloorConfiguration* floor = FloorInForce();
    if (!floor || HasExpansion() ||
        !progression::MissionsManager::Instance()->CheckMissionSetCompletion(floor->UnlockedByChapter)) {
        return false;
    }
    _bss->RoomExpansionAvailable = true;
    Save();
    return true;
}

// The instance has to exist before the timer restarts, because `RestartExpansionTimer` calls
// `Init` on it.
void BuildingHandler::ShowExpansion(float height) {
    _expansionInstance = engine::Instantiate<ExpansionFloorController>(_expansionPrefab, this);
    _expansionInstance->SetWorldPosition({0, height, 0});
    RestartExpansionTimer();
}

void BuildingHandler::RoomExpansionPopup() {
    ExpansionPopupSceneModel offer;
    offer.Cost = FloorInForce()->ConstructionPrice;
    offer.Time = protocol::TimeSpan::FromSeconds(FloorInForce()->ContructionTime);
    offer.OnAccept = engine::Guard(this, [this] { RoomExpansionCallback(); });
    tools::TransitionManager::Instance()->LoasSceneByName("ExpansionPopUp", std::move(offer),
                                                          tools::LoadSceneMode::Additive);
}

void BuildingHandler::RoomExpansionCallback() {
    // The flag is cleared on acceptance, so a second call for the same offer takes no more money.
    if (!_bss->RoomExpansionAvailable) return;
    // Payment is the last condition, before any state changes, so a refusal leaves the floor on
    // offer.
    if (!player::PlayerProfile::Instance()->ModifySoftCurrency(-FloorInForce()->ConstructionPrice)) return;
    _bss->JobStartTime = tools::Now();
    _bss->RoomExpansionAvailable = false;
    _bss->RoomExpansionRunning = true;
    Save();
    shell::PlaySFX(shell::AudioID::StartingConstruction);
    RestartExpansionTimer();
}

// The former routine is stopped first so that only one polls the job. While the floor is merely on
// offer, the new routine ends at once.
void BuildingHandler::RestartExpansionTimer() {
    _expansionInstance->Init(this);
    _expansionCheck.Stop();
    _expansionCheck = StartCoroutine(ExpansionCheck());
}

engine::Routine BuildingHandler::ExpansionCheck() {
    while (_bss->RoomExpansionRunning) {
        if (ExpansionTimeLeft() <= protocol::TimeSpan()) {
            // A rush offer still on top would sell a wait that is already over.
            WithdrawOffer();
            FinishExpansion();
        } else {
            _expansionInstance->UpdateVisuals();
            co_await engine::Seconds(1);
        }
    }
}

void BuildingHandler::FinishExpansion() {
    // Clears the flag and tests its old value in one step, so if the timer and a rush both arrive
    // here, only one floor is added.
    if (!std::exchange(_bss->RoomExpansionRunning, false)) return;
    ++_bss->LevelAmount;
    // Saved before the new layout, which is put together from the saved state.
    Save();
    BuildingSceneController::Instance()->LayOutAgain();
}

protocol::TimeSpan BuildingHandler::ExpansionTimeLeft() const {
    // Falls below zero once the wait is over, hence the `<=` in `ExpansionCheck`. With 600 seconds
    // to build, 240 seconds after the start leaves 360, and 660 seconds after it gives -60.
    return _bss->JobStartTime.AddSeconds(FloorInForce()->ContructionTime) - tools::Now();
}

float BuildingHandler::NormalizedExpansionTimeLeft() const {
    // After 240 of 600 seconds this gives 0.4.
    return ElapsedShare(tools::Now() - _bss->JobStartTime,
                        protocol::TimeSpan::FromSeconds(FloorInForce()->ContructionTime));
}

}  // namespace building
