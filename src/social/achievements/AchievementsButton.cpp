/*
 * Subscribes to the surrounding button at start and looks up the social manager only when tapped.
 */
#include "social/achievements/AchievementsButton.h"

#include "engine/widgets/Button.h"
#include "social/sign_in/SocialManager.h"

namespace social {

void AchievementsButton::Start() {
    engine::FindInParents<engine::Button>(this)->onClick.Subscribe(
        this, [] { SocialManager::Instance()->ShowAchievements(); });
}

}  // namespace social
