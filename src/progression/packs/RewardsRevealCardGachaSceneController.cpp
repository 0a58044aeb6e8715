/*
 * Creates one pack for each granted bundle and counts it, then makes a tap run a fixed sequence:
 * burst, reveal of the bundle's cards, removal of the pack. When the count is back at zero the
 * scene closes, and its exit runs the model's callback.
 */
#include "progression/packs/RewardsRevealCardGachaSceneController.h"

#include "engine/assets/Assets.h"

namespace progression {

engine::Routine RewardsRevealCardGachaSceneController::InitializeScene() {
    const auto formats = engine::Assets::Read<CardGachasColorFormat>("CardGachasColorFormat");
    const std::vector<std::string>& contexts = Model()->contexts;
    for (const RewardsBundle& cards : Model()->gachas) {
        const int index = _packsLeft++;
        auto* pack = engine::Instantiate<RewardRevealItemCardGacha>(_cardGachaTemplate, _rewardsContainer);
        // A bundle beyond the end of the contexts gets null: with three bundles and two contexts,
        // index 2 shows the default pack name.
        pack->Init(index < std::ssize(contexts) ? formats.Find(contexts[index]) : nullptr);
        pack->onClick.Subscribe(this, [this, pack, cards] { StartCoroutine(DisplayCardGacha(pack, cards)); });
    }
    if (_packsLeft > 0) StartCoroutine(_opening->Play());
    co_return;
}

// The bundle is taken by value, so the coroutine still has its own copy after waiting for the
// burst.
engine::Routine RewardsRevealCardGachaSceneController::DisplayCardGacha(RewardRevealItemCardGacha* pack,
                                                                        RewardsBundle cards) {
    // Two reveals must not overlap: the first tap raises the flag, and a tap on any pack before
    // that reveal closes ends here.
    if (std::exchange(_playing, true)) co_return;
    co_await pack->BurstOpen();

    // The screen closes inside the reveal's own closing, so that it is never seen empty.
    cards.DisplayRewardsBundle(engine::Guard(this, [this, pack] {
        _playing = false;
        engine::Destroy(pack);
        --_packsLeft;
        CloseWhenEmpty();
    }));
}

void RewardsRevealCardGachaSceneController::CloseWhenEmpty() {
    if (_packsLeft <= 0) Close();
}

void RewardsRevealCardGachaSceneController::OnExit() {
    if (Model()->OnCloseCallback) Model()->OnCloseCallback();
}

}  // namespace progression
