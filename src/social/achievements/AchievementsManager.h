/*
 * Holds the achievement list together with the triggers that point into it, so both live as long
 * as the manager.
 */
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "social/achievements/AchievementDef.h"
#include "tools/events/GameTriggerBase.h"
#include "tools/services/Singleton.h"

namespace social {

/// Reports each achievement of content/data/Achievements.json after its game event.
class AchievementsManager : public engine::Component, public tools::Singleton<AchievementsManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    // Reports the whole list at once, without waiting for any event.
    void UpdateAchievementsProgress() const;

protected:
    void Awake() override;

private:
    // Fixed once Awake has filled it, because the triggers keep references to its elements.
    std::vector<AchievementDef> _achievementsList;
    // A deque, as adding at its end leaves earlier triggers where they are in memory.
    std::deque<tools::GameTriggerBase> _triggers;
};

}  // namespace social
