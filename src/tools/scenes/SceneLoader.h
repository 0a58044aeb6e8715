#pragma once

#include "engine/core/Component.h"

namespace tools {

/// Lets a control open a scene that needs no inputs: `onTapped: loader.LoadScene()`.
class SceneLoader : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The name of a `SceneIdentifier`.
    Q_PROPERTY(QString sceneToLoad MEMBER _sceneToLoad REQUIRED)
    Q_PROPERTY(Mode loadSceneMode MEMBER _loadSceneMode)
    Q_PROPERTY(bool useTransitionOverlay MEMBER _useTransitionOverlay)
    /// Waits for a running transition instead of being dropped by it.
    Q_PROPERTY(bool queueOnWorking MEMBER _queueOnWorking)

public:
    enum Mode { Single, Additive };
    Q_ENUM(Mode)

    Q_INVOKABLE void LoadScene();

private:
    QString _sceneToLoad;
    Mode _loadSceneMode = Additive;
    bool _useTransitionOverlay = false;
    bool _queueOnWorking = false;
};

/// Lets a control close the top pop-up.
class CloseAdditiveScene : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void CloseLastAdditiveScene();
};

/// Inside a button: a tap tells the controller that its scene is being left.
class TriggerSceneExit : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* sceneController MEMBER _sceneController)

protected:
    void Awake() override;

private:
    QQuickItem* _sceneController = nullptr;
};

/// Quits the game on the back key, whatever else is going on.
class QuitOnEscapeOrBack : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Update() override;
};

}  // namespace tools
