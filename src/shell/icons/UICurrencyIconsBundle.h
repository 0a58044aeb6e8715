#pragma once

#include "player/wallet/ECurrencyType.h"
#include "tools/assets/UIIconsBundle.h"

namespace shell {

/// The icon of each currency.
struct UICurrencyIconsBundle : tools::UIIconsBundle<player::ECurrencyType> {
    UICurrencyIconsBundle() : UIIconsBundle("UICurrencyIconsBundle") {}
};

}  // namespace shell
