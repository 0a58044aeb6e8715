#pragma once

#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "tools/scenes/LoadSceneMode.h"
#include "tools/scenes/SceneController.h"

namespace tools {

/// An open scene. Both pointers turn null once the scene is destroyed.
struct ManagedScene {
    QPointer<SceneController> Controller;
    QPointer<QQuickItem> Root;
    std::string Identifier;
};

/// The scene stack: one main scene and the pop-ups above it. Screens open and close scenes through
/// `TransitionManager`, and only ask questions here.
class SceneFlowHandler {
public:
    using SceneEvent = engine::Event<const ManagedScene&>;
    static inline SceneEvent OnScenePreInitialized;
    static inline SceneEvent OnSceneInitialized;
    static inline SceneEvent OnScenePostInitialized;
    static inline SceneEvent OnSceneClosing;
    static inline SceneEvent OnSceneFocus;
    static inline SceneEvent OnSceneLostFocus;

    /// Loads, initialises, stacks and focuses a scene. Without a model or a controller it is loaded but not managed.
    static engine::RoutineHandle LoadScene(std::string sceneName, std::shared_ptr<SceneModel> model,
                                           LoadSceneMode mode);
    static void CloseLastAdditiveScene();
    static void CloseLastSceneWithIdentifier(const std::string& sceneIdentifier);

    static std::optional<ManagedScene> MainScene();
    /// The top pop-up, or else the main scene.
    static std::optional<ManagedScene> GetLastScene();
    /// The most recent pop-up whose controller is of exactly this class.
    static std::optional<ManagedScene> GetLastSceneOfType(const std::type_info& controllerType);
    /// The most recent pop-up whose controller is a `T`.
    template <class T>
    static std::optional<ManagedScene> GetLastSceneOfType() {
        return FindLastPopup([](SceneController* controller) { return dynamic_cast<T*>(controller) != nullptr; });
    }
    static bool IsLastScene(const std::string& identifier);
    static bool IsAdditiveSceneActive();
    /// The open pop-ups, bottom first.
    static const std::vector<ManagedScene>& Popups();
    /// Every scene opened since the last main scene, that one and closed pop-ups included.
    static const std::vector<ManagedScene>& OpenScenes();

    static void CheckForLastSceneFocus(bool onFocus);
    static void CallFocusOnScene(const ManagedScene& scene, bool onFocus);

private:
    static std::optional<ManagedScene> FindLastPopup(const std::function<bool(SceneController*)>& matches);
};

}  // namespace tools
