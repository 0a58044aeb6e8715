#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "tools/scenes/SceneModel.h"

namespace tools {

/// The root of every scene. This class serves scenes with a plain model; see `SceneControllerOf` for the others.
class SceneController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    const std::shared_ptr<SceneModel>& BaseModel() const { return _model; }
    virtual void SetBaseModel(std::shared_ptr<SceneModel> model) { _model = std::move(model); }

    /// Runs to its end, with the model set, before the scene is stacked.
    virtual engine::Routine InitializeScene();
    /// The scene is closed or, for a main scene, replaced. Pop-ups that go with their main scene are not told.
    virtual void OnExit() {}
    virtual void PostInitialization() {}
    /// The back key reached this scene.
    Q_INVOKABLE virtual void OnBack();
    /// Closes the most recent pop-up whose controller is of this class. A main scene stays.
    Q_INVOKABLE virtual void Close();

private:
    std::shared_ptr<SceneModel> _model;
};

/// The controller of a scene whose model is an `M`. A model of another type arrives as none.
template <class M>
class SceneControllerOf : public SceneController {
public:
    M* Model() const { return static_cast<M*>(BaseModel().get()); }

    void SetBaseModel(std::shared_ptr<SceneModel> model) override {
        SceneController::SetBaseModel(std::dynamic_pointer_cast<M>(std::move(model)));
    }
};

/// For a controller that follows whether its scene is the top one. The first focus comes after `PostInitialization`.
class IFocusableSceneController {
public:
    virtual ~IFocusableSceneController() = default;
    virtual void OnFocusEnter() {}
    virtual void OnFocusLost() {}

    bool IsOnFocus = false;
};

class IDialogSceneController {
public:
    virtual ~IDialogSceneController() = default;
    virtual void OnAccept() = 0;
    virtual void OnCancel() = 0;
};

}  // namespace tools
