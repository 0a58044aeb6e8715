/*
 * Narrows the skin catalogue in steps: first to the profile's current dojo, then by room and
 * unlock level, and finally into a flat list of variant ids. The filters work on copies, so the
 * catalogue stays whole and the same question can get another answer after the player changes
 * dojo.
 */
#include "player/config/SkinsConfiguration.h"

#include "player/progress/VZProfile.h"

namespace player {

std::vector<std::string> SkinData::VariantsIDs() const {
    // With variants "a" and "b", a skin "wood" gives "wood.a" and "wood.b", while the default skin
    // gives "a" and "b".
    if (id == c_defaultSkin) return variants;
    std::vector<std::string> ids;
    for (const std::string& variant : variants) ids.push_back(id + "." + variant);
    return ids;
}

std::vector<SkinData> SkinsConfiguration::DojoSkins() const {
    std::vector<SkinData> skins = Skins;
    std::erase_if(skins, [dojo = VZProfile::Instance()->CurrentDojo()](const auto& skin) { return skin.dojo != dojo; });
    return skins;
}

std::vector<SkinData> SkinsConfiguration::GetRoomSkins(building::RoomType roomType, int unlockLevel) const {
    std::vector<SkinData> skins = DojoSkins();
    std::erase_if(skins, [&](const SkinData& skin) {
        // The level has to match exactly: asking for 3 leaves out a skin unlocked at 2, while
        // c_anyLevel keeps both.
        return skin.room != roomType || (unlockLevel != c_anyLevel && skin.unlockedAtRoomLevel != unlockLevel);
    });
    return skins;
}

std::vector<std::string> SkinsConfiguration::GetRoomSkinIDs(building::RoomType roomType, int unlockLevel) const {
    std::vector<std::string> ids;
    for (const SkinData& skin : GetRoomSkins(roomType, unlockLevel)) {
        for (std::string& variant : skin.VariantsIDs()) ids.push_back(std::move(variant));
    }
    return ids;
}

}  // namespace player
