/*
 * Splits a phone's games service layer into a shared flow and the steps that a platform fills in.
 * Init, Authenticate and the achievement calls are written once in the base and call the protected
 * methods where needed.
 */
#pragma once

#include <string>

#include "social/sign_in/ISocialInterface.h"

namespace social {

/// What the layers over a phone's games service share.
class MobileSocialManager : public ISocialInterface {
public:
    void Init() override;
    void Authenticate(std::function<void()> onSuccess, std::function<void()> onFail) override;
    bool IsAuthenticated() const override;
    void OnAchievementDone(const AchievementDef& achievement, double progress) override;
    void ShowAchievementsPopUp() override;

protected:
    // Called by Init, again only after a failed sign-in.
    virtual void OnInit() = 0;
    // Gives the id under which the games service knows the achievement.
    virtual std::string GetAchievementID(const AchievementDef& achievement) const = 0;
    // Called when the achievements are asked for without a sign-in.
    virtual void OnShowAchievementsFail() = 0;

private:
    bool _firstLoading = false;  // The service has been set up.
};

// Uses the achievement's own id unchanged.
class AndroidSocialManager final : public MobileSocialManager {
protected:
    void OnInit() override;
    std::string GetAchievementID(const AchievementDef& achievement) const override;
    void OnShowAchievementsFail() override;
};

}  // namespace social
