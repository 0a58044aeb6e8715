#pragma once

#include <map>

#include "building/catalogue/RoomType.h"
#include "engine/core/Component.h"
#include "player/save/SaveOwner.h"
#include "progression/collectables/CollectionSet.h"
#include "tools/services/Singleton.h"

namespace progression {

/// A sticker is owned when its id is a key.
struct CollectionInventory {
    std::map<std::string, bool> Inventory;
};
BOOST_DESCRIBE_STRUCT(CollectionInventory, (), (Inventory))

/// The sticker sets (content/data/StickerCollections.json) and the stickers that the player owns.
class CollectionManager : public engine::Component,
                          public tools::Singleton<CollectionManager>,
                          public player::SaveOwner {
    Q_OBJECT
    QML_ELEMENT

public:
    CollectionManager();

    const std::vector<CollectionSet>& GetSets() const { return _sets; }
    /// Null for a kind of room without a set.
    const CollectionSet* GetSet(building::RoomType group) const;
    const CollectionSet& GetRandomSet() const;
    const CollectionItem& GetRandomCollectionItem() const;

    bool HasCollectionItem(const CollectionItem& item) const { return _playerCollection.Inventory.contains(item.ID); }
    void AddCollectionItem(const CollectionItem& item);
    /// Does not save.
    void ConsumeCollectionItem(const CollectionItem& item) { _playerCollection.Inventory.erase(item.ID); }
    bool IsSetComplete(building::RoomType group) const;
    /// Gives the player every sticker.
    void GetAllCollection();

private:
    std::vector<CollectionSet> _sets;
    CollectionInventory _playerCollection;
    SAVED(_playerCollection);
};

}  // namespace progression
