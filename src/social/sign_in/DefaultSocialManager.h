#pragma once

// Kept for a platform without a games service; no build of the game picks it yet.

#include "social/sign_in/ISocialInterface.h"

namespace social {

/// The layer for a platform without a games service: always signed in, and it only logs.
class DefaultSocialManager final : public ISocialInterface {
public:
    void Init() override;
    void Authenticate(std::function<void()> onSuccess, std::function<void()> onFail) override;
    bool IsAuthenticated() const override { return true; }
    void OnAchievementDone(const AchievementDef& achievement, double progress) override;
    void ShowAchievementsPopUp() override;
};

}  // namespace social
