#pragma once

#include "engine/animator/Animator.h"
#include "tools/scenes/SceneController.h"

namespace shell {

/// A scene that plays an intro, the state "introanimation" of its animator.
class VideoSceneController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* videoAnimator MEMBER _videoAnimator REQUIRED)

public:
    /// Does not wait for the intro.
    engine::Routine InitializeScene() override;

signals:
    /// A second after the intro's end. What follows is up to the scene.
    void videoFinished();

private:
    engine::Routine WaitForVideo();

    engine::Animator* _videoAnimator = nullptr;
};

}  // namespace shell
