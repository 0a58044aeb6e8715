/*
 * Keeps the stack of managed scenes and takes scenes through their life. A load runs as a routine:
 * the old main scene leaves, the new root is loaded, the stack is reset or the current top loses
 * focus, and then the controller is initialised and focused. Closing takes a pop-up off the stack
 * first, then notifies it and destroys its root. These steps share one SceneStack, and the static
 * events report the stages.
 */
#include "tools/scenes/SceneFlowHandler.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/core/Stage.h"
#include "tools/routines/CoroutineRunner.h"

namespace tools {
namespace {

// The opened list keeps records of closed pop-ups too, until the next main scene resets the whole
// struct.
struct SceneStack {
    std::optional<ManagedScene> main;
    std::vector<ManagedScene> popups;
    std::vector<ManagedScene> opened;
};

SceneStack& Stack() {
    return engine::PerRun<SceneStack>();
}

void Leave(const ManagedScene& scene) {
    SceneFlowHandler::CallFocusOnScene(scene, false);
    if (scene.Controller) {
        scene.Controller->OnExit();
    }
    SceneFlowHandler::OnSceneClosing(scene);
}

// A pop-up must not open behind one that was given a greater depth. Overlays such as the tutorial's stay on top.
void RaiseAbovePopups(QQuickItem& root) {
    // If an open pop-up below Depth::Tutorial has depth 20, a new root at 5 is lifted to 20, and
    // one at 30 stays at 30.
    for (const ManagedScene& popup : Stack().popups) {
        if (popup.Root && popup.Root->z() < engine::Depth::Tutorial) {
            root.setZ(std::max(root.z(), popup.Root->z()));
        }
    }
}

engine::Routine Initialize(ManagedScene scene, std::shared_ptr<SceneModel> model, LoadSceneMode mode) {
    scene.Controller->SetBaseModel(std::move(model));
    SceneFlowHandler::OnScenePreInitialized(scene);
    co_await scene.Controller->StartCoroutine(scene.Controller->InitializeScene());
    // Initialisation can take a while, and the QPointer turns null if the scene is destroyed
    // meanwhile.
    if (!scene.Controller) {
        co_return;
    }
    // A pop-up is stacked before OnSceneInitialized and PostInitialization, so code run by them
    // can already find or close it. A main scene is recorded only after them.
    if (mode == LoadSceneMode::Additive) {
        Stack().popups.push_back(scene);
    }
    SceneFlowHandler::OnSceneInitialized(scene);
    scene.Controller->PostInitialization();
    SceneFlowHandler::OnScenePostInitialized(scene);
    if (mode == LoadSceneMode::Single) {
        Stack().main = scene;
    }
    // A pop-up may have closed itself by now.
    if (const auto top = SceneFlowHandler::GetLastScene(); top && top->Controller == scene.Controller) {
        SceneFlowHandler::CallFocusOnScene(scene, true);
    }
}

engine::Routine Load(std::string name, std::shared_ptr<SceneModel> model, LoadSceneMode mode) {
    if (const auto main = Stack().main; main && mode == LoadSceneMode::Single) {
        Leave(*main);
    }
    const QPointer<QQuickItem> root = co_await engine::Scenes::Load(name, mode);
    if (!root) {
        co_return;
    }
    if (mode == LoadSceneMode::Single) {
        Stack() = {};
    } else {
        RaiseAbovePopups(*root);
        // Must come before the new pop-up is stacked, while GetLastScene still returns the scene
        // that it covers.
        SceneFlowHandler::CheckForLastSceneFocus(false);
    }
    if (!model) {
        co_return;
    }
    const ManagedScene scene{engine::FindInChildren<SceneController>(root), root, name};
    Stack().opened.push_back(scene);
    if (scene.Controller) {
        co_await Initialize(scene, std::move(model), mode);
    }
}

void ClosePopupAt(size_t index) {
    auto& popups = Stack().popups;
    // Copied, since the erase would leave a reference dangling; wasTop likewise needs the size
    // from before the erase. With 3 pop-ups, closing index 2 gives focus to the scene below, while
    // closing index 1 gives it to none.
    const ManagedScene scene = popups[index];
    const bool wasTop = index + 1 == popups.size();
    popups.erase(popups.begin() + static_cast<std::ptrdiff_t>(index));
    Leave(scene);
    engine::Destroy(scene.Root);
    if (wasTop) {
        SceneFlowHandler::CheckForLastSceneFocus(true);
    }
}

}  // namespace

engine::RoutineHandle SceneFlowHandler::LoadScene(std::string sceneName, std::shared_ptr<SceneModel> model,
                                                  LoadSceneMode mode) {
    return Run(Load(std::move(sceneName), std::move(model), mode));
}

void SceneFlowHandler::CloseLastAdditiveScene() {
    if (IsAdditiveSceneActive()) {
        ClosePopupAt(Popups().size() - 1);
    }
}

void SceneFlowHandler::CloseLastSceneWithIdentifier(const std::string& sceneIdentifier) {
    // Tests before it decrements, so an empty stack ends at once and 3 pop-ups are visited as 2,
    // 1, 0.
    for (size_t index = Popups().size(); index-- > 0;) {
        if (Popups()[index].Identifier == sceneIdentifier) {
            ClosePopupAt(index);
            return;
        }
    }
}

std::optional<ManagedScene> SceneFlowHandler::MainScene() {
    return Stack().main;
}

std::optional<ManagedScene> SceneFlowHandler::GetLastScene() {
    if (IsAdditiveSceneActive()) {
        return Popups().back();
    }
    return Stack().main && Stack().main->Controller ? Stack().main : std::nullopt;
}

std::optional<ManagedScene> SceneFlowHandler::GetLastSceneOfType(const std::type_info& controllerType) {
    // typeid gives the runtime class, so a controller derived from controllerType does not match,
    // unlike in the template version.
    return FindLastPopup([&](SceneController* controller) { return typeid(*controller) == controllerType; });
}

std::optional<ManagedScene> SceneFlowHandler::FindLastPopup(const std::function<bool(SceneController*)>& matches) {
    const auto found = std::find_if(Popups().rbegin(), Popups().rend(), [&](const ManagedScene& popup) {
        return popup.Controller && matches(popup.Controller);
    });
    return found == Popups().rend() ? std::nullopt : std::optional(*found);
}

bool SceneFlowHandler::IsLastScene(const std::string& identifier) {
    const auto top = GetLastScene();
    return top && top->Identifier == identifier;
}

bool SceneFlowHandler::IsAdditiveSceneActive() {
    return !Popups().empty();
}

const std::vector<ManagedScene>& SceneFlowHandler::Popups() {
    return Stack().popups;
}

const std::vector<ManagedScene>& SceneFlowHandler::OpenScenes() {
    return Stack().opened;
}

void SceneFlowHandler::CheckForLastSceneFocus(bool onFocus) {
    if (const auto top = GetLastScene()) {
        CallFocusOnScene(*top, onFocus);
    }
}

void SceneFlowHandler::CallFocusOnScene(const ManagedScene& scene, bool onFocus) {
    // Null for a scene without a controller as well as for one that is not focusable; neither
    // raises a focus event.
    auto* focusable = dynamic_cast<IFocusableSceneController*>(scene.Controller.data());
    if (!focusable) {
        return;
    }
    focusable->IsOnFocus = onFocus;
    if (onFocus) {
        focusable->OnFocusEnter();
        OnSceneFocus(scene);
    } else {
        focusable->OnFocusLost();
        OnSceneLostFocus(scene);
    }
}

}  // namespace tools
