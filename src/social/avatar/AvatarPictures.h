#pragma once

#include <QImage>
#include <optional>
#include <string>

#include "engine/routines/Routine.h"

namespace engine {
class Picture;
}

// Showing pictures whose addresses come from other players.

namespace social {

/// The backend's avatar field, "picture::frame", taken apart. What is missing is the default.
struct AvatarAddress {
    std::string avatar;
    std::string frame;

    static AvatarAddress Parse(const std::string& field);
};

/// A packaged picture or a downloaded one.
struct AvatarPicture {
    std::string key;
    QImage image;

    void ShowOn(engine::Picture& picture) const;
};

bool IsWebAddress(const std::string& address);
/// Always resolves, in a later frame; with nothing when the download fails or may not be made (see
/// platform::MayDownloadPicture), or the key is not packaged.
engine::Pending<std::optional<AvatarPicture>> LoadAvatarPicture(const std::string& address);

/// Shows `fallback` unless `key` is a packaged picture.
void ShowPackagedPicture(engine::Picture& picture, const std::string& key, const std::string& fallback);
void ShowAvatarFrame(engine::Picture& picture, const std::string& frame);

}  // namespace social
