#pragma once

#include "engine/widgets/Picture.h"
#include "tools/assets/AddressablesManagerBase.h"

namespace tools {

struct AddressablesUtilities {
    /// An asset that is not a picture leaves the image as it is.
    static void LoadAssetOntoImage(const LoadedAsset& loadedObject, engine::Picture* image) {
        if (loadedObject.kind == engine::AssetKind::Picture) {
            image->SetKey(loadedObject.key);
        }
    }
};

}  // namespace tools
