/*
 * Fills the information screen from the room's saved state and the catalogue entry for its type.
 * The type selects the name and description, the skin selects the picture, and the level selects
 * the figures.
 */
#include "building/room_screens/RoomInfoSceneController.h"

#include "building/layout/BuildingFactory.h"
#include "player/state/RoomSaveState.h"
#include "tools/text/DialogueManager.h"

namespace building {

engine::Routine RoomInfoSceneController::InitializeScene() {
    const player::RoomSaveState& room = *Model()->rss;
    const RoomData& data = *BuildingFactory::GetRoomConfiguration(room.Type);
    _roomTitle = QString::fromStdString(data.RoomName());
    _about = QString::fromStdString(tools::Text("Room.About." + protocol::EnumName(room.Type)));
    _picture = QString::fromStdString(data.ThumbnailImg(room.AssignedSkin));
    roomUI->Setup(data, data.LevelStats(room.UpgradeLevel), room.UpgradeLevel);
    // One signal announces all three texts, so it comes after they are set.
    emit shown();
    co_return;
}

}  // namespace building
