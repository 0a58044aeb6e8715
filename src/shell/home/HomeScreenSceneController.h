#pragma once

#include <memory>
#include <string>

#include "tools/scenes/SceneController.h"

namespace building {
class HomeScreenDojoButton;
}
namespace engine {
class Animator;
}
namespace player {
class VZDailyRankingRewardChecker;
}

namespace shell {

/// The hub. On each entry it collects what the backend owes the player, plays its entrance and makes its offers.
class HomeScreenSceneController : public tools::SceneController, public tools::IFocusableSceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(building::HomeScreenDojoButton* vantorBtn MEMBER _vantorBtn REQUIRED)
    Q_PROPERTY(building::HomeScreenDojoButton* sorelBtn MEMBER _sorelBtn REQUIRED)
    Q_PROPERTY(engine::Animator* mainAccesEnter MEMBER _mainAccesEnter REQUIRED)
    Q_PROPERTY(engine::Animator* fightAnimator MEMBER _fightAnimator REQUIRED)
    Q_PROPERTY(engine::Animator* storeAnimator MEMBER _storeAnimator REQUIRED)
    Q_PROPERTY(
        player::VZDailyRankingRewardChecker* dailyRankingRewardChecker MEMBER _dailyRankingRewardChecker REQUIRED)
    /// Whether Sorel Do is the current dojo, whose button and scenery then come first.
    Q_PROPERTY(bool atSorelDo MEMBER _atSorelDo NOTIFY dojoChanged)

public:
    /// False after the building screen has been entered. A fight returns to whichever of the two was seen last.
    static bool LastSeenWasMainAccessScene();
    static void SetLastSeenWasMainAccessScene(bool seen);

    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    void OnFocusEnter() override;

signals:
    void dojoChanged();

private:
    void ShowDojos();
    engine::Routine CollectCompensation();
    void OnCompensationClosed();
    void CheckForPopUps();
    bool IsShownAgain() const;

    building::HomeScreenDojoButton* _vantorBtn = nullptr;
    building::HomeScreenDojoButton* _sorelBtn = nullptr;
    engine::Animator* _mainAccesEnter = nullptr;
    engine::Animator* _fightAnimator = nullptr;
    engine::Animator* _storeAnimator = nullptr;
    player::VZDailyRankingRewardChecker* _dailyRankingRewardChecker = nullptr;
    bool _atSorelDo = false;
    bool _entranceOver = false;
    std::string _lastClosed;  ///< The pop-up that closed last, which hands the focus back.
};

}  // namespace shell
