#include "support/OpenableScenes.h"

#include <algorithm>

namespace support {

std::vector<tools::SceneIdentifier> OpenableScenes() {
    using enum tools::SceneIdentifier;
    // The room chooser and the card collection are declared for the data that names them, but no control opens them.
    const auto kNeverOpened = {None, SelectRoomPopUp, CardsCollection};
    std::vector<tools::SceneIdentifier> scenes = protocol::EnumValues<tools::SceneIdentifier>();
    std::erase_if(scenes, [&](tools::SceneIdentifier scene) { return std::ranges::count(kNeverOpened, scene) > 0; });
    return scenes;
}

}  // namespace support
