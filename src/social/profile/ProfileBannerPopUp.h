#pragma once

#include <string>

#include "engine/animator/Animator.h"
#include "engine/core/Component.h"
#include "social/profile/PlayerProfileBanner.h"

namespace social {

/// Slides a player's banner over a row of the leaderboard. Opening and closing are ignored while either runs.
class ProfileBannerPopUp : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(social::PlayerProfileBanner* banner MEMBER banner REQUIRED)

public:
    void OpenPopUp(const std::string& playerID, const std::string& displayName);
    void ClosePopUp();
    /// Closes it at once, whatever it was doing.
    void ResetState();
    bool ShowingBanner() const { return _showingBanner; }

protected:
    void OnDisable() override { ResetState(); }

private:
    engine::Routine Open(std::string playerID, std::string displayName);
    engine::Routine Slide(bool in);

    engine::Animator* animator = nullptr;
    PlayerProfileBanner* banner = nullptr;
    engine::RoutineHandle processing;
    bool _showingBanner = false;
};

}  // namespace social
