#pragma once

#include "progression/statistics/StatisticType.h"
#include "tools/assets/UIIconsBundle.h"

namespace shell {

/// The icon of each statistic that a requirement asks for.
struct UIRequirementIcons : tools::UIIconsBundle<progression::StatisticType> {
    UIRequirementIcons() : UIIconsBundle("UIRequirementIcons") {}
};

}  // namespace shell
