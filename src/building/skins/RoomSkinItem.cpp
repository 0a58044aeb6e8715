/*
 * Fills a list item from the entry at its placement and announces all the changes with a single
 * signal.
 */
#include "building/skins/RoomSkinItem.h"

#include "building/catalogue/RoomData.h"
#include "tools/text/DialogueManager.h"

namespace building {

void RoomSkinItem::Setup(int placement, const std::vector<RoomSkinItemData>& allData) {
    const RoomSkinItemData& skin = allData.at(placement);
    _skinID = QString::fromStdString(skin.skinID);
    _skinName = QString::fromStdString(tools::Text(fmt::format("Skin.{0}.{1}", skin.roomData->Type, skin.skinID)));
    _skinImage = QString::fromStdString(skin.roomData->ThumbnailImg(skin.skinID));
    _locked = skin.locked;
    _onSelect = skin.onSelect;
    // Set both ways on each Setup, since a recycled view may still carry the last skin's state.
    SetInteractable(!skin.locked);
    emit shown();
}

}  // namespace building
