#pragma once

#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "progression/requirements/Requirement.h"
#include "protocol/json/Json.h"

namespace engine {
class Picture;
}

namespace social {

/// The title-data document "AvatarConfig".
struct AvatarConfig {
    struct Avatar {
        std::string ID;
        std::string AvatarAddress;  ///< A picture's key, or a web address.
        progression::Requirement Requirement;
    };

    static constexpr const char* FBAVATARID = "Facebook";
    static constexpr const char* DEFAULTAVATARID = "Default";

    std::vector<Avatar> Avatars;

    static Avatar GetDefaultAvatar() { return {DEFAULTAVATARID, "staff_image_medium_Tobiah", {}}; }
    /// Null for an id that is not listed.
    const Avatar* GetAvatar(const std::string& id) const;

    /// Shows the avatar at an address, which may be a stranger's: only a web address on the device's picture host is
    /// downloaded, and anything else that is no packaged picture shows the default avatar. A failed download leaves
    /// the image as it was, and one that a later call for the same image has overtaken is dropped.
    static engine::Routine FetchAvatar(std::string address, engine::Picture* image);
};
BOOST_DESCRIBE_STRUCT(AvatarConfig::Avatar, (), (ID, AvatarAddress, Requirement))
BOOST_DESCRIBE_STRUCT(AvatarConfig, (), (Avatars))

}  // namespace social
