#pragma once

#include <functional>

namespace social {

struct AchievementDef;

/// A platform's games service, as the game uses it. Either action may be empty.
class ISocialInterface {
public:
    virtual ~ISocialInterface() = default;

    virtual void Init() = 0;
    virtual void Authenticate(std::function<void()> onSuccess, std::function<void()> onFail) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void OnAchievementDone(const AchievementDef& achievement, double progress) = 0;
    virtual void ShowAchievementsPopUp() = 0;
};

}  // namespace social
