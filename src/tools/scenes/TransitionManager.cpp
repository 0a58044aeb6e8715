/*
 * Runs scene changes one after another and guards input while they run. A request goes through
 * LoasSceneByName, which drops it, queues it or starts LoadSceneRoutine. That routine switches the
 * back key off, shows the chosen feedback, has SceneFlowHandler load the scene, works off the
 * queue, then takes the feedback away and raises OnSceneLoaded. Closing skips the queue and goes
 * straight to SceneFlowHandler. The working flag and the back key state are kept outside the
 * instance, so the static queries need none.
 */
#include "tools/scenes/TransitionManager.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/input/Touches.h"
#include "engine/widgets/Picture.h"
#include "tools/connection/DisconnectionHandler.h"
#include "tools/downloads/UIDownloadHandler.h"
#include "tools/events/EventsManager.h"

namespace tools {
namespace {

struct TransitionFlags {
    bool isWorking = false;
    bool enableBackButton = false;
    std::vector<QPointer<QObject>> backKeyHolders;
};

TransitionFlags& Transitions() {
    return engine::PerRun<TransitionFlags>();
}

// The animation replaces the overlay.
bool UsesOverlay(const TransitionOptions& options) {
    return options.useTransitionOverlay && !options.useTransitionAnimation;
}

}  // namespace

void TransitionManager::Awake() {
    engine::Scenes::KeepAcrossLoads(this);
    setZ(engine::Depth::Transition);

    // Raised once per transition, so when several scenes came from the queue, only the one on top
    // at the end is reported as entered.
    OnSceneLoaded.Subscribe(this, [] {
        if (const auto top = SceneFlowHandler::GetLastScene()) {
            CallEvent(GameEvents::OnSceneEnter, SceneEventParams(top->Identifier));
        }
    });
    SceneFlowHandler::OnSceneClosing.Subscribe(this, [](const ManagedScene& scene) {
        CallEvent(GameEvents::OnSceneExit, SceneEventParams(scene.Identifier));
    });
}

// The busy overlay holds the back key too, as it does the screen's own back button: the screen that waits under it for
// an answer must still be there, to take the overlay away, when the answer comes.
void TransitionManager::Update() {
    // An unset condition counts as not met: until SetBackKeyCondition is called, no back key is
    // passed to a scene from here.
    if (!engine::Touches::BackPressed() || !EnableBackButton() || _transitionOverlay->isVisible() ||
        !_backKeyCondition || !_backKeyCondition()) {
        return;
    }
    if (const auto top = SceneFlowHandler::GetLastScene(); top && top->Controller) {
        top->Controller->OnBack();
    }
}

engine::RoutineHandle TransitionManager::LoadScene(SceneIdentifier sceneName, AnySceneModel model, LoadSceneMode mode,
                                                   TransitionOptions options) {
    return LoasSceneByName(protocol::EnumName(sceneName), std::move(model), mode, options);
}

engine::RoutineHandle TransitionManager::LoasSceneByName(std::string name, AnySceneModel model, LoadSceneMode mode,
                                                         TransitionOptions options) {
    SceneTask task{std::move(name), std::move(model.model), mode, UsesOverlay(options)};
    if (IsWorking() && !options.queueOnWorking) {
        return {};  // Dropped, before anything beneath is touched.
    }
    if (options.overLobby && mode == LoadSceneMode::Additive) {
        ClearTheWayToLobby();
    }
    // Asked a second time because _lobby.enter() may have started a transition just now. The
    // pop-up then waits behind the lobby screen, even without queueOnWorking.
    if (!IsWorking()) {
        return StartCoroutine(LoadSceneRoutine(std::move(task), options));
    }
    // Also when only the lobby's own load made this one wait.
    _sceneTaskQueue.push_back(std::move(task));
    return {};
}

void TransitionManager::ClearTheWayToLobby() {
    CloseAllAdditiveScenes();
    const auto main = SceneFlowHandler::MainScene();
    // With enter set, the lobby is entered when there is no main scene, when holds is unset, or
    // when holds rejects the current one.
    if (_lobby.enter && !(main && _lobby.holds && _lobby.holds(main->Identifier))) {
        _lobby.enter();
    }
}

void TransitionManager::ReloadCurrentScene() {
    if (const auto main = SceneFlowHandler::MainScene(); main && main->Controller) {
        // Hands the same shared model to the new scene, with whatever was changed in it. With
        // default options, the reload is dropped while a transition runs.
        LoasSceneByName(main->Identifier, main->Controller->BaseModel(), LoadSceneMode::Single);
    }
}

engine::Routine TransitionManager::LoadSceneRoutine(SceneTask task, TransitionOptions options) {
    const bool single = task.mode == LoadSceneMode::Single;
    Transitions().isWorking = true;
    SetEnableBackButton(false);
    if (single) {
        ManageLockScreen(true);
    }
    if (options.useTransitionAnimation) {
        _mask->SetFillAmount(0);
        co_await SweepMask(1);
    } else if (options.useTransitionOverlay) {
        DisplayOverlay(true);
    }

    co_await SceneFlowHandler::LoadScene(task.sceneName, task.model, task.mode);
    // The scene may have closed itself or been covered while it initialised, so the top is checked
    // by name before its depth is touched. The depth is only ever raised: at z 10, a cameraDepth
    // of 40 gives 40, and the default -1 leaves 10.
    if (const auto top = SceneFlowHandler::GetLastScene(); top && top->Root && top->Identifier == task.sceneName) {
        top->Root->setZ(std::max<qreal>(top->Root->z(), options.cameraDepth));
    }
    // A queued scene shows no feedback of its own, but the overlay that it was to take away goes with this one's.
    bool hideOverlay = task.hidesOverlay;
    // The queue is checked again after each load, so requests queued while one of these scenes
    // loads are still served by this transition.
    while (!_sceneTaskQueue.empty()) {
        const SceneTask next = std::move(_sceneTaskQueue.front());
        _sceneTaskQueue.pop_front();
        co_await SceneFlowHandler::LoadScene(next.sceneName, next.model, next.mode);
        hideOverlay = hideOverlay || next.hidesOverlay;
    }

    // Cleared before the closing sweep, so a request made during the sweep starts at once instead
    // of being dropped or queued.
    Transitions().isWorking = false;
    if (options.useTransitionAnimation) {
        co_await SweepMask(0);
    }
    if (hideOverlay) {
        DisplayOverlay(false);
    }
    if (single || options.useTransitionAnimation) {
        ManageLockScreen(false);
    }
    SetEnableBackButton(true);
    OnSceneLoaded();
}

engine::Routine TransitionManager::SweepMask(float fill) {
    // A transition may begin while the mask of the last is still going away: the newer sweep takes it over.
    const int sweep = ++_sweeps;
    const bool filling = fill > 0;
    _mask->SetFillMethod(filling ? engine::Picture::Clockwise : engine::Picture::CounterClockwise);
    // The exact comparison ends because callers pass only 0 or 1 and the clamp lands on those
    // values. At speed 2 and 0.02 s a frame, a step is 2 * 2 * 0.02 = 0.08, so a full sweep takes
    // 13 steps, about a quarter of a second.
    while (sweep == _sweeps && _mask->FillAmount() != fill) {
        const float step = _transitionSpeed * 2 * engine::Time::DeltaTime();
        _mask->SetFillAmount(std::clamp(_mask->FillAmount() + (filling ? step : -step), 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

void TransitionManager::CloseLastSceneWithController(const std::type_info& controllerType) {
    CloseScene(SceneFlowHandler::GetLastSceneOfType(controllerType));
}

void TransitionManager::CloseScene(const std::optional<ManagedScene>& scene) {
    if (scene) {
        CloseLastSceneWithIdentifier(scene->Identifier);
    }
}

void TransitionManager::CloseLastSceneWithIdentifier(SceneIdentifier sceneIdentifier) {
    CloseLastSceneWithIdentifier(protocol::EnumName(sceneIdentifier));
}

void TransitionManager::CloseLastSceneWithIdentifier(const std::string& sceneIdentifier) {
    SceneFlowHandler::CloseLastSceneWithIdentifier(sceneIdentifier);
}

void TransitionManager::CloseLastAdditiveScene() {
    SceneFlowHandler::CloseLastAdditiveScene();
}

void TransitionManager::CloseAllAdditiveScenes() {
    // Closes from the top down, so a focusable pop-up further down briefly gains focus before its
    // own turn comes.
    while (SceneFlowHandler::IsAdditiveSceneActive()) {
        CloseLastAdditiveScene();
    }
}

bool TransitionManager::IsLastScene(SceneIdentifier sceneIdentifier) const {
    return SceneFlowHandler::IsLastScene(protocol::EnumName(sceneIdentifier));
}

void TransitionManager::DisplayOverlay(bool state) {
    _overlayDisplayed = state;
    // Either flag keeps the overlay up. After HoldOverlay(true), DisplayOverlay(false) leaves it
    // visible, and HoldOverlay(false) then hides it.
    _transitionOverlay->setVisible(_overlayDisplayed || _overlayHeld);
}

void TransitionManager::HoldOverlay(bool held) {
    _overlayHeld = held;
    _transitionOverlay->setVisible(_overlayDisplayed || _overlayHeld);
}

void TransitionManager::ManageLockScreen(bool state) {
    _mask->setVisible(state);
}

bool TransitionManager::IsWorking() {
    return Transitions().isWorking;
}

bool TransitionManager::EnableBackButton() {
    auto& holders = Transitions().backKeyHolders;
    // A destroyed holder has become a null QPointer; removing it here is what lets its hold go.
    std::erase(holders, nullptr);
    return Transitions().enableBackButton && holders.empty() && !DisconnectionHandler::IsDisplayed();
}

void TransitionManager::HoldBackKey(QObject* holder, bool held) {
    auto& holders = Transitions().backKeyHolders;
    // Removed before it is added, so a holder is listed at most once and a single release undoes
    // repeated holds.
    std::erase(holders, holder);
    if (held) holders.emplace_back(holder);
}

void TransitionManager::SetEnableBackButton(bool enabled) {
    Transitions().enableBackButton = enabled;
}

// An empty handle comes back when the request was dropped and also when it was queued, so it does
// not tell the two apart.
engine::RoutineHandle OpenPopup(SceneIdentifier scene, AnySceneModel model, TransitionOptions options) {
    return TransitionManager::Instance()->LoadScene(scene, std::move(model), LoadSceneMode::Additive, options);
}

engine::RoutineHandle OpenMainScene(SceneIdentifier scene, AnySceneModel model, TransitionOptions options) {
    return TransitionManager::Instance()->LoadScene(scene, std::move(model), LoadSceneMode::Single, options);
}

}  // namespace tools
