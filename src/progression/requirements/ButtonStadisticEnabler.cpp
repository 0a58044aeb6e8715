/*
 * Shows or hides the component from two requirements written in QML, both parsed and checked again
 * at each enabling and each statistic update.
 */
#include "progression/requirements/ButtonStadisticEnabler.h"

#include "player/account/PlayerProfile.h"
#include "progression/requirements/QmlRecord.h"
#include "progression/requirements/Requirement.h"
#include "progression/statistics/StatisticManager.h"

namespace progression {

void ButtonStadisticEnabler::Awake() {
    // Updates must be followed from here on, since one of them may have to show the component
    // again after it was hidden.
    player::PlayerProfile::Instance()->StatisticsManager().OnStatisticUpdated.Subscribe(this,
                                                                                        [this] { ManageButton(true); });
}

void ButtonStadisticEnabler::ManageButton(bool enable) {
    SetActive(enable && !_requiresFBLoggedIn && ReadQmlRecord<Requirement>(_requirement).CheckRequirement() &&
              !ReadQmlRecord<Requirement>(_disableWhenRequirement).CheckRequirement());
}

}  // namespace progression
