#pragma once

#include "engine/animator/Animator.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "tools/scenes/SceneController.h"

namespace shell {

/// Shows start-up progress, then decides where Play leads.
class LoadingSceneController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Slider* loadingFill MEMBER _loadingFill REQUIRED)
    Q_PROPERTY(engine::Label* loadingLabel MEMBER _loadingLabel REQUIRED)
    Q_PROPERTY(QQuickItem* afterLoadingObject MEMBER _afterLoadingObject REQUIRED)
    Q_PROPERTY(engine::Animator* loadingAnimator MEMBER _loadingAnimator REQUIRED)

public:
    /// Raised just before the first scene is opened.
    static inline engine::Event<> OnPressPlay;

    /// Null while the screen is not open.
    static LoadingSceneController* Instance();

    void UpdateLoadingSlider(float value);
    void FinishedLoading();
    Q_INVOKABLE void Play();
    void OnBack() override {}

private:
    void LaunchMainScene();
    void LaunchFtueScene();

    engine::Slider* _loadingFill = nullptr;
    engine::Label* _loadingLabel = nullptr;
    QQuickItem* _afterLoadingObject = nullptr;
    engine::Animator* _loadingAnimator = nullptr;
    bool _playing = false;  // A second tap must not open a second scene.
};

}  // namespace shell
