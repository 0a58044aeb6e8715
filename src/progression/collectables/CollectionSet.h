#pragma once

#include <string>
#include <vector>

#include "protocol/json/Json.h"

namespace progression {

/// One sticker.
struct CollectionItem {
    std::string ID;
    std::string StickerImg;
    std::string Name;
    std::string FlavorText;
};
BOOST_DESCRIBE_STRUCT(CollectionItem, (), (ID, StickerImg, Name, FlavorText))

/// The stickers of one kind of room. Names are text keys.
struct CollectionSet {
    std::string Name;
    /// The name of a RoomType.
    std::string Group;
    std::vector<CollectionItem> Set;
};
BOOST_DESCRIBE_STRUCT(CollectionSet, (), (Name, Group, Set))

}  // namespace progression
