#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "progression/reveal/RevealOpening.h"
#include "progression/reveal/RewardRevealSceneModel.h"
#include "tools/scenes/SceneController.h"

namespace progression {

/// Shows granted rewards, then the results of random packs one by one. A student who came with other rewards gets a
/// screen of their own afterwards.
class RewardsRevealSceneController : public tools::SceneControllerOf<RewardRevealSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Button* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(progression::RevealOpening* opening MEMBER _opening REQUIRED)
    Q_PROPERTY(QQuickItem* rewardsContainer MEMBER _rewardsContainer REQUIRED)
    Q_PROPERTY(engine::Label* rewardTitle MEMBER _rewardTitle REQUIRED)
    /// Seconds for which a new student holds the screen before it can be left.
    Q_PROPERTY(float studentRewardDelay MEMBER _studentRewardDelay)

public:
    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    void OnExit() override;
    void OnBack() override {}
    Q_INVOKABLE void Continue();

    bool IncludesStaffReveal() const { return _includesStaff; }

private:
    /// False when the rewards hold nothing that can be shown.
    bool ShowRewards(std::vector<Reward> rewards);
    bool ShowNextStackedRewards();
    engine::Routine OfferContinue();

    engine::Button* _continueButton = nullptr;
    RevealOpening* _opening = nullptr;
    QQuickItem* _rewardsContainer = nullptr;
    engine::Label* _rewardTitle = nullptr;
    float _studentRewardDelay = 7;

    std::vector<QQuickItem*> _items;
    std::optional<Reward> _studentReward;
    bool _includesStaff = false;
};

}  // namespace progression
