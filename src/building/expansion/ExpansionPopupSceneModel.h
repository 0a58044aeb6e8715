/*
 * Carries the offered floor's price and building time to the popup showing them.
 */
#pragma once

#include "protocol/time/TimeSpan.h"
#include "shell/popups/GenericPopupSceneModel.h"

namespace building {

struct ExpansionPopupSceneModel : shell::GenericPopupSceneModel {
    int Cost = 0;  ///< Soft currency.
    protocol::TimeSpan Time;
};

}  // namespace building
