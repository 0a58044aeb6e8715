#pragma once

#include <optional>
#include <string>

#include "fight/cards/CardClass.h"

namespace progression {

/// The id of a card reward: "Jab", or with a class number "Jab.2".
struct CardRewardID {
    std::string cardID;
    /// Absent when the id names no class, or no valid one.
    std::optional<fight::CardClass> cardClass;

    static CardRewardID Parse(const std::string& id);
    /// The form with the class, which is also how the tutorial names a card.
    static std::string Format(const std::string& cardID, fight::CardClass cardClass);
};

/// The id of a student's skin: "Ilse_Festival".
struct StudentSkinID {
    std::string studentID;
    std::string skinID;

    static StudentSkinID Parse(const std::string& id);
};

/// The id of a room's skin: "SorelDo.CardGenerator.Garden.Maple".
struct RoomSkinID {
    std::string dojo;
    std::string roomType;
    std::string skinID;

    static RoomSkinID Parse(const std::string& id);
    std::string NameKey() const { return "Skin." + roomType + "." + skinID; }
    std::string ThumbnailKey() const { return roomType + "." + dojo + "." + skinID + ".Thumbnail"; }
};

}  // namespace progression
