/*
 * Waits for scene transitions to end before opening the soft currency pop-up. `onClosed` is taken
 * by value so that it survives the wait, while `screen` is kept only as a pointer.
 */
#include "building/room_screens/OfferCoins.h"

#include "player/account/PlayerProfile.h"
#include "tools/scenes/TransitionManager.h"

namespace building {

engine::Routine OfferCoins(const QObject* screen, std::function<void()> onClosed) {
    co_await engine::While(tools::TransitionManager::IsWorking);
    player::PlayerProfile::Instance()->DisplayNeedCurrencyPopup(player::ECurrencyType::eSoft,
                                                                engine::Guard(screen, std::move(onClosed)));
}

}  // namespace building
