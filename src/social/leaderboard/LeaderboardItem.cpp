/*
 * Fills a leaderboard row and lets taps open and close its banner.
 */
#include "social/leaderboard/LeaderboardItem.h"

namespace social {

void LeaderboardItem::Setup(const LeaderboardItemData& data) {
    SocialdItem::Setup(data);
    // Goes through the property so that posChanged reaches the bindings.
    setProperty("pos", data.pos);
    // A reused row must not keep the former player's banner.
    banner->ResetState();
}

void LeaderboardItem::SelectItem() {
    if (banner->ShowingBanner()) return banner->ClosePopUp();
    banner->OpenPopUp(_data.playerID, _data.displayName);
    if (_data.OnSelect) _data.OnSelect(_data);
}

}  // namespace social
