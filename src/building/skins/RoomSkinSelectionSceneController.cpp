/*
 * Lists a room's skins and hands the picked one to the model's callback. InitializeScene orders
 * and locks the entries, a tap only changes the current ID, and nothing is passed on until
 * ApplySelection.
 */
#include "building/skins/RoomSkinSelectionSceneController.h"

#include "building/catalogue/RoomData.h"
#include "building/skins/RoomSkinItem.h"
#include "player/progress/VZProfile.h"

namespace building {

engine::Routine RoomSkinSelectionSceneController::InitializeScene() {
    setProperty("reward", Model()->IsReward());
    std::vector<std::string> skinIDs = Model()->skinIDs;
    // The partition keeps the order within both groups, and outside reward mode the default then
    // goes in front: with a, b, c and only c owned, the list becomes default, c, a, b.
    std::ranges::stable_partition(skinIDs, [this](const auto& id) { return IsOwned(id); });
    if (!_reward) skinIDs.insert(skinIDs.begin(), RoomData::c_defaultSkinID);

    std::vector<RoomSkinItemData> skins;
    for (const std::string& id : skinIDs) {
        skins.push_back({.roomData = Model()->roomData,
                         .skinID = id,
                         .locked = !_reward && !IsOwned(id),
                         .onSelect = [this](const std::string& skinID) { OnSelectAnySkin(skinID); }});
    }
    _contentScrollRect->Setup(std::move(skins));
    co_return;
}

void RoomSkinSelectionSceneController::OnSelectAnySkin(const std::string& skinID) {
    const QString tapped = QString::fromStdString(skinID);
    // A second tap on the same skin clears the selection.
    setProperty("currentSkinID", tapped == CurrentSkinID ? QString() : tapped);
}

void RoomSkinSelectionSceneController::ApplySelection() {
    const std::string skinID = CurrentSkinID.toStdString();
    // A reward may be a skin that is not owned yet; otherwise ownership is required here too.
    if (skinID.empty() || (!_reward && !IsOwned(skinID))) return;
    Model()->onSelect(skinID);
    Close();
}

bool RoomSkinSelectionSceneController::IsOwned(const std::string& skinID) const {
    return player::VZProfile::Instance()->IsRoomSkinOwned(Model()->roomData->Type, skinID);
}

}  // namespace building
