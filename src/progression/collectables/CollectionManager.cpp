/*
 * Looks up and draws stickers from sets that are read once at construction, and records those the
 * player owns. Ownership is a key in the inventory, so adding a sticker twice leaves one entry.
 */
#include "progression/collectables/CollectionManager.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"

namespace progression {

CollectionManager::CollectionManager()
    : SaveOwner("CollectionManager"), _sets(engine::Assets::Read<std::vector<CollectionSet>>("StickerCollections")) {}

const CollectionSet* CollectionManager::GetSet(building::RoomType group) const {
    // Group holds the room type's name as text, so the enum value is turned into its name to
    // compare.
    const auto found = std::ranges::find(_sets, protocol::EnumName(group), &CollectionSet::Group);
    return found == _sets.end() ? nullptr : &*found;
}

const CollectionSet& CollectionManager::GetRandomSet() const {
    return engine::Random::Pick(_sets);
}

const CollectionItem& CollectionManager::GetRandomCollectionItem() const {
    // Draws a set first and then a sticker from it, so the odds depend on the set's size: with
    // even draws, one of 2 stickers comes up more often than one of 8.
    return engine::Random::Pick(GetRandomSet().Set);
}

void CollectionManager::AddCollectionItem(const CollectionItem& item) {
    _playerCollection.Inventory[item.ID] = true;
    PartialSave("_playerCollection");
}

bool CollectionManager::IsSetComplete(building::RoomType group) const {
    const CollectionSet* set = GetSet(group);
    // A room type without a set is not complete, while a set with no stickers counts as complete.
    return set && std::ranges::all_of(set->Set, [this](const CollectionItem& item) { return HasCollectionItem(item); });
}

void CollectionManager::GetAllCollection() {
    for (const CollectionSet& set : _sets) {
        for (const CollectionItem& item : set.Set) AddCollectionItem(item);
    }
}

}  // namespace progression
