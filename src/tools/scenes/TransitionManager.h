#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "tools/scenes/LoadSceneMode.h"
#include "tools/scenes/SceneFlowHandler.h"
#include "tools/scenes/SceneIdentifier.h"
#include "tools/services/Singleton.h"

namespace engine {
class Picture;
}

namespace tools {

class UIDownloadHandler;

struct TransitionOptions {
    bool useTransitionAnimation = false;  ///< Sweeps the mask over the screen and away again.
    bool useTransitionOverlay = false;    ///< Shows the busy overlay meanwhile; ignored with the animation.
    bool queueOnWorking = false;          ///< Without it a request made during a transition is dropped.
    int cameraDepth = -1;                 ///< The scene's place in the drawing order; negative keeps its own.
    bool overLobby = false;               ///< The pop-up stands right over a lobby screen (`SetLobby`).
};

/// The screens from which the player sets out, and the way back to them, which the game knows.
struct Lobby {
    std::function<bool(const std::string& mainScene)> holds;
    /// Leaves whatever the player is in and opens a lobby screen, queued behind any transition under way.
    std::function<void()> enter;
};

/// Opens and closes every scene, one transition at a time, and routes the back key to the top scene.
class TransitionManager : public engine::Component, public Singleton<TransitionManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* transitionOverlay MEMBER _transitionOverlay REQUIRED)
    Q_PROPERTY(engine::Picture* mask MEMBER _mask REQUIRED)
    Q_PROPERTY(tools::UIDownloadHandler* downloadHandler MEMBER _downloadHandler REQUIRED)
    Q_PROPERTY(float transitionSpeed MEMBER _transitionSpeed)

public:
    /// Raised at the end of every transition.
    engine::Event<> OnSceneLoaded;

    engine::RoutineHandle LoadScene(SceneIdentifier sceneName, AnySceneModel model, LoadSceneMode mode,
                                    TransitionOptions options = {});
    engine::RoutineHandle LoasSceneByName(std::string name, AnySceneModel model, LoadSceneMode mode,
                                          TransitionOptions options = {});
    void ReloadCurrentScene();

    void CloseLastSceneWithController(const std::type_info& controllerType);
    template <class T>
    void CloseLastSceneWithController() {
        CloseScene(SceneFlowHandler::GetLastSceneOfType<T>());
    }
    void CloseLastSceneWithIdentifier(SceneIdentifier sceneIdentifier);
    void CloseLastSceneWithIdentifier(const std::string& sceneIdentifier);
    void CloseLastAdditiveScene();
    void CloseAllAdditiveScenes();
    bool IsLastScene(SceneIdentifier sceneIdentifier) const;

    /// The busy overlay, which blocks touches.
    void DisplayOverlay(bool state);
    /// While held the busy overlay stays up, whoever takes it away meanwhile, for work that must not be touched again
    /// before it ends; let go, it is as it was last displayed.
    void HoldOverlay(bool held);
    void ManageLockScreen(bool state);
    UIDownloadHandler* DownloadHandler() const { return _downloadHandler; }

    /// Whether a transition, with its queue, is running.
    static bool IsWorking();
    /// Every transition switches the back key off, and on again at its end. The busy overlay holds it too, and so
    /// does anything that holds it off, for as long as it does, whatever scenes open and close meanwhile.
    static bool EnableBackButton();
    static void SetEnableBackButton(bool enabled);
    /// For work under way that the back key must not interrupt, such as a purchase. A holder that goes lets go.
    static void HoldBackKey(QObject* holder, bool held);
    /// The back key also waits for this to hold: the game tells whether its tutorial is over.
    void SetBackKeyCondition(std::function<bool()> condition) { _backKeyCondition = std::move(condition); }
    /// A pop-up opened `overLobby` is one whose way out must leave the player where they can go on, such as a menu
    /// that a challenge opens wherever the player is. The pop-ups above the lobby close first, and any other main
    /// scene is left for a lobby screen, which opens before the pop-up.
    void SetLobby(Lobby lobby) { _lobby = std::move(lobby); }

protected:
    void Awake() override;
    void Update() override;

private:
    struct SceneTask {
        std::string sceneName;
        std::shared_ptr<SceneModel> model;
        LoadSceneMode mode;
        /// The caller left the busy overlay up for this scene to take away once it has opened.
        bool hidesOverlay = false;
    };

    engine::Routine LoadSceneRoutine(SceneTask task, TransitionOptions options);
    engine::Routine SweepMask(float fill);
    void CloseScene(const std::optional<ManagedScene>& scene);
    void ClearTheWayToLobby();

    QQuickItem* _transitionOverlay = nullptr;
    bool _overlayDisplayed = false;
    bool _overlayHeld = false;
    engine::Picture* _mask = nullptr;
    UIDownloadHandler* _downloadHandler = nullptr;
    float _transitionSpeed = 2;
    int _sweeps = 0;

    std::deque<SceneTask> _sceneTaskQueue;
    std::function<bool()> _backKeyCondition;
    Lobby _lobby;
};

/// Opens a pop-up over what is shown: `OpenPopup(SceneIdentifier::StoreScreen, model, {.queueOnWorking = true})`.
engine::RoutineHandle OpenPopup(SceneIdentifier scene, AnySceneModel model = {}, TransitionOptions options = {});
/// Replaces everything that is shown.
engine::RoutineHandle OpenMainScene(SceneIdentifier scene, AnySceneModel model = {}, TransitionOptions options = {});

}  // namespace tools
