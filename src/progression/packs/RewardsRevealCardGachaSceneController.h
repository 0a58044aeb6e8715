/*
 * Keeps the state of a scene that opens packs strictly one after another. A count decides when to
 * close and a flag holds off further taps, and both change as each reveal closes.
 */
#pragma once

#include <QQmlComponent>

#include "progression/packs/RewardRevealCardGachaSceneModel.h"
#include "progression/packs/RewardRevealItemCardGacha.h"
#include "progression/reveal/RevealOpening.h"
#include "tools/scenes/SceneController.h"

namespace progression {

/// Lays out card packs for the player to open one at a time, and closes after the last.
class RewardsRevealCardGachaSceneController : public tools::SceneControllerOf<RewardRevealCardGachaSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(progression::RevealOpening* opening MEMBER _opening REQUIRED)
    Q_PROPERTY(QQuickItem* rewardsContainer MEMBER _rewardsContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* cardGachaTemplate MEMBER _cardGachaTemplate REQUIRED)

public:
    engine::Routine InitializeScene() override;
    // Closes the scene at once if the model brought no packs, as no reveal would then come to do
    // it.
    void PostInitialization() override { CloseWhenEmpty(); }
    void OnExit() override;
    // Going back does nothing, so granted packs can't be skipped unopened.
    void OnBack() override {}

private:
    engine::Routine DisplayCardGacha(RewardRevealItemCardGacha* pack, RewardsBundle cards);
    void CloseWhenEmpty();

    RevealOpening* _opening = nullptr;
    QQuickItem* _rewardsContainer = nullptr;
    QQmlComponent* _cardGachaTemplate = nullptr;
    // Goes up as a pack is created and down when its reveal closes, not when it is tapped.
    int _packsLeft = 0;
    bool _playing = false;
};

}  // namespace progression
