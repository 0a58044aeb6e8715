#pragma once

// Kept with the asset tools; the game's pictures are set by key on `engine::Picture` and do not call it.

#include "engine/widgets/Picture.h"
#include "tools/assets/AddressablesManagerBase.h"
#include "tools/utilities/UIUtilities.h"

namespace tools {

struct AddressablesUtilities {
    /// An asset that is not a picture leaves the image as it is.
    static void LoadAssetOntoImage(const LoadedAsset& loadedObject, engine::Picture* image) {
        if (const std::string sprite = UIUtilities::CastToSprite(loadedObject); !sprite.empty()) {
            image->SetKey(sprite);
        }
    }
};

}  // namespace tools
