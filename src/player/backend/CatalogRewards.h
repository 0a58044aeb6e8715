#pragma once

#include <string>

#include "progression/rewards/RewardsBundle.h"
#include "protocol/backend/CatalogItem.h"

namespace player {

/// The reward that a catalogue item stands for: its first tag names the type. `Unknown` when it names none.
progression::Reward RewardOfCatalogItem(const std::string& itemId, int quantity);

/// What buying the item grants on the device: its bundled items, equal ids counted together, or else the item itself.
/// Bundled currencies are not among them, since the backend credits those.
progression::RewardsBundle GrantedRewardsOf(const protocol::CatalogItem& item);

/// What the reveal screen is given in order to show an opened gacha.
progression::RewardsBundle GachaAsBundle(const std::string& gachaId);

/// Grants the rewards one by one. One that cannot be granted is logged and leaves the bundle; the others still count.
void GrantWhatCanBeGranted(progression::RewardsBundle& bundle);

}  // namespace player
