#pragma once

#include <string>
#include <vector>

#include "building/catalogue/RoomType.h"
#include "player/staff/StaffDojo.h"
#include "protocol/json/Json.h"

namespace player {

/// One room skin, in one or more variants.
struct SkinData {
    static constexpr const char* c_defaultSkin = "default";

    std::string id;
    std::vector<std::string> variants;
    building::RoomType room = building::RoomType::Empty;
    StaffDojo dojo = StaffDojo::None;
    int unlockedAtRoomLevel = 0;

    /// "skin.variant" for each variant; the default skin's variants stand alone.
    std::vector<std::string> VariantsIDs() const;
};
BOOST_DESCRIBE_STRUCT(SkinData, (), (id, variants, room, dojo, unlockedAtRoomLevel))

/// The room-skin catalogue (title data "SkinsConfig"). It always answers for the player's current dojo.
struct SkinsConfiguration {
    static constexpr int c_anyLevel = -1;

    std::vector<SkinData> Skins;

    std::vector<SkinData> DojoSkins() const;
    std::vector<SkinData> GetRoomSkins(building::RoomType roomType, int unlockLevel = c_anyLevel) const;
    std::vector<std::string> GetRoomSkinIDs(building::RoomType roomType, int unlockLevel = c_anyLevel) const;
};
BOOST_DESCRIBE_STRUCT(SkinsConfiguration, (), (Skins))

}  // namespace player
