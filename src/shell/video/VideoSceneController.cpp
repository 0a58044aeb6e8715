/*
 * Starts the wait for the intro as a separate coroutine, so the scene's initialisation ends at
 * once.
 */
#include "shell/video/VideoSceneController.h"

namespace shell {

engine::Routine VideoSceneController::InitializeScene() {
    StartCoroutine(WaitForVideo());
    co_return;
}

engine::Routine VideoSceneController::WaitForVideo() {
    co_await engine::Until([this] { return _videoAnimator->IsName("introanimation"); });
    // The length is read only after the intro state has been entered; a 4-second intro gives the
    // signal after 5.
    co_await engine::Seconds(_videoAnimator->StateLength() + 1);
    emit videoFinished();
}

}  // namespace shell
