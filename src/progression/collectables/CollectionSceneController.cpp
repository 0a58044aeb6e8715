/*
 * Copies the sticker sets into nested lists for the scene, marking the stickers owned at that
 * moment. Later changes to the inventory do not reach these lists.
 */
#include "progression/collectables/CollectionSceneController.h"

#include "progression/collectables/CollectionManager.h"

namespace progression {

engine::Routine CollectionSceneController::InitializeScene() {
    const CollectionManager& collection = *CollectionManager::Instance();
    for (const CollectionSet& set : collection.GetSets()) {
        QVariantList stickers;
        for (const CollectionItem& item : set.Set) {
            stickers += QVariantMap{{"name", item.Name.c_str()},
                                    {"picture", item.StickerImg.c_str()},
                                    {"owned", collection.HasCollectionItem(item)}};
        }
        // Appends to what is there, so this expects to run once for each controller.
        _sets += QVariantMap{{"name", set.Name.c_str()}, {"stickers", stickers}};
    }
    emit setsChanged();
    co_return;
}

}  // namespace progression
