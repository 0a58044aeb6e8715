/*
 * Builds a dojo's building from its configuration and saved state, from the base up through the
 * floors to the ceiling, with a possible expansion in between. Each slot's saved state decides
 * which room template is placed there. When a construction ends, the room is not altered but
 * destroyed and made anew from the same state at the same position. The list of rooms is the
 * shared record that look-ups, the busy check and the replacement rely on.
 */
#include "building/layout/BuildingHandler.h"

#include "building/layout/BuildingConfiguration.h"
#include "building/layout/BuildingFactory.h"
#include "building/layout/Rush.h"
#include "building/rooms/RoomController.h"
#include "building/scene/BuildingSceneController.h"
#include "player/progress/VZProfile.h"
#include "player/state/BuildingSaveState.h"
#include "player/state/RoomSaveState.h"
#include "progression/missions/MissionsManager.h"
#include "tools/time/TimeManager.h"

namespace building {
namespace {

// Counted from zero, so this is the fourth slot of the ground floor.
constexpr int kAdsRoomSlot = 3;
constexpr int kFirstFloorWithSides = 2;
constexpr float kSidesLift = 0.1F;

}  // namespace

void BuildingHandler::Init(const BuildingConfiguration& config) {
    // Only the address is kept, so the configuration must outlive this handler.
    _config = &config;
    _bss = player::VZProfile::Instance()->LoadBuilding(config.BuildingID);
    if (!_bss) _bss = std::make_shared<player::BuildingSaveState>();
    _bss->BuildingID = config.BuildingID;
    OfferEarnedFloor();

    // An expansion takes up a storey of its own: two added floors plus an expansion move the
    // camera by three room heights.
    const int addedFloors = _bss->LevelAmount + (HasExpansion() ? 1 : 0);
    BuildingSceneController::Instance()->SetCameraOffset(_fixedRoomHeight * static_cast<float>(addedFloors));
    PlaceInstalled(Area::Base, 0);
    PlaceInstalled(Area::BaseLaterals, 0);
    const int floors = _minAmountOfFloors + _bss->LevelAmount;
    for (int floor = 0; floor < floors; ++floor) LayOutFloor(floor);

    float ceiling = _fixedRoomHeight * static_cast<float>(floors);
    if (HasExpansion()) {
        PlaceInstalled(Area::SeparationsSides, ceiling + kSidesLift);
        ShowExpansion(ceiling);
        // Lifts the ceiling and the logo above the expansion's storey.
        ceiling += _fixedRoomHeight;
    }
    PlaceInstalled(Area::Ceiling, ceiling);
    PlaceInstalled(Area::Logo, ceiling);

    progression::MissionsManager::OnMissionFinished.Subscribe(this, [this](const auto&) {
        // The building is laid out again only if the finished mission really brought an offer.
        if (OfferEarnedFloor()) BuildingSceneController::Instance()->LayOutAgain();
    });
}

void BuildingHandler::LayOutFloor(int floor) {
    const float height = _fixedRoomHeight * static_cast<float>(floor);
    PlaceInstalled(Area::Separations, height);
    if (floor >= kFirstFloorWithSides) PlaceInstalled(Area::SeparationsSides, height + kSidesLift);
    for (int slot = 0; slot < _minRoomsPerFloor; ++slot) {
        AddRoom(LoadSlot(floor, slot), _roomsOrigin + QVector3D(_fixedRoomWidth * static_cast<float>(slot), height, 0));
    }
}

std::shared_ptr<player::RoomSaveState> BuildingHandler::LoadSlot(int floor, int slot) const {
    // Numbers run on from floor to floor: with four slots per floor, slot 1 of floor 2 is room 9.
    // Saved rooms are found by this number, so another slot count would assign them to other
    // places.
    const std::string roomID = std::to_string(slot + _minRoomsPerFloor * floor);
    const bool forAdverts = floor == 0 && slot == kAdsRoomSlot;
    auto rss = player::VZProfile::Instance()->LoadRoomState(_config->BuildingID, roomID);
    // The advert slot accepts nothing but an AdsRoom; any other saved state is passed over for a
    // fresh one.
    if (!rss || (forAdverts && rss->Type != RoomType::AdsRoom)) {
        rss = std::make_shared<player::RoomSaveState>();
        rss->Type = forAdverts ? RoomType::AdsRoom : RoomType::Empty;
    }
    rss->BuildingID = _config->BuildingID;
    rss->RoomID = roomID;
    return rss;
}

RoomController* BuildingHandler::AddRoom(std::shared_ptr<player::RoomSaveState> rss, QVector3D position) {
    RoomController* room = BuildingFactory::InstantiateRoomOfType(rss->Type, this);
    room->SetWorldPosition(position);
    room->setZ(position.y());  // A room's buttons reach into the room below.
    // Listed before Init(), so that the handler's look-ups already find the room while it sets
    // itself up.
    _buildingRooms.push_back(room);
    room->Init(std::move(rss), this);
    return room;
}

void BuildingHandler::ConstructRoom(RoomController* room, std::shared_ptr<player::RoomSaveState> rss,
                                    RoomState toState) {
    BuildingSceneController::Instance()->ProcessingChanges = true;
    WithdrawOffer();
    // The replacement destroys the room, so it is posted instead of run here, where the room
    // itself may be the caller. The lambda's copy of the pointer keeps the state alive until then.
    engine::Post(room, [=, this] { ReplaceRoom(room, rss, toState); });
}

void BuildingHandler::ReplaceRoom(RoomController* room, const std::shared_ptr<player::RoomSaveState>& rss,
                                  RoomState toState) {
    // A rush and the timer can both end a construction in the same frame.
    if (std::erase(_buildingRooms, room) == 0) return;
    rss->CurrentState = toState;
    // Has to be set before AddRoom(), which picks the template by this type.
    rss->Type = rss->ConstructionType;
    rss->JobStartingTime = tools::Now();
    // Read now, because the room is gone after the next line.
    const QVector3D position = room->WorldPosition();
    engine::DestroyImmediate(room);

    RoomController* built = AddRoom(rss, position);
    built->Save();
    // Cleared before the event and the signal, so their listeners find the change completed.
    BuildingSceneController::Instance()->ProcessingChanges = false;
    built->CallRoomEvent(tools::GameEvents::OnRoomEndedConstruction);
    emit built->renewed();
}

RoomController* BuildingHandler::GetRoomByID(const std::string& roomID) const {
    const auto found = std::ranges::find(_buildingRooms, roomID, &RoomController::RoomID);
    return found == _buildingRooms.end() ? nullptr : *found;
}

RoomController* BuildingHandler::GetFirstRoomInProduction() const {
    // Searches in list order. A replaced room is appended at the end, so this order need not
    // follow the room numbers.
    const auto found = std::ranges::find(_buildingRooms, RoomState::Constructing, &RoomController::State);
    return found == _buildingRooms.end() ? nullptr : *found;
}

int BuildingHandler::CurrentRoomsAmountBuilt(RoomType type) const {
    return static_cast<int>(std::ranges::count(_buildingRooms, type, &RoomController::Type));
}

bool BuildingHandler::IsBuildingBusy() const {
    return GetFirstRoomInProduction() ||
           std::ranges::count(_buildingRooms, RoomState::Upgrading, &RoomController::State);
}

void BuildingHandler::ReactToConstructionMode(bool edit) {
    for (RoomController* room : _buildingRooms) room->ReactToConstructionMode(edit);
}

void BuildingHandler::Save() {
    // Stores the building's own state only; a room's state is saved through the room, as after a
    // replacement.
    player::VZProfile::Instance()->SaveBuilding(_bss);
}

}  // namespace building
