/*
 * Fills a trophy cell from its item's ID: the name through a text key, the count from the profile.
 */
#include "progression/collectables/TrophyItem.h"

#include "player/progress/VZProfile.h"
#include "progression/collection/CollectionUtilities.h"

namespace progression {

void TrophyItem::Setup(int placement, const std::vector<tools::SimpleItemData>& allData) {
    SimpleImageItem::Setup(placement, allData);
    _text->SetTextKey("Reward.Name." + ID());
    // A trophy without an entry in ownedTrophies shows 0.
    _amount->SetText(std::to_string(
        CollectionUtilities::TryGetValueWithDefaultReturn(player::VZProfile::Instance()->ownedTrophies, ID())));
}

}  // namespace progression
