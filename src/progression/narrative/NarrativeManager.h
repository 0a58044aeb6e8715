#pragma once

#include <memory>
#include <set>

#include "engine/core/Component.h"
#include "progression/narrative/NarrativeSceneModel.h"
#include "tools/scenes/SceneIdentifier.h"
#include "tools/services/Singleton.h"

namespace tools {
struct ManagedScene;
}

namespace progression {

struct GodBoxData;
class TutorialCurtain;

/// Plays story scenes and god boxes, one at a time, and counts each as seen when it ends. A sequence ends exactly
/// once: when its scene closes, when a newer one replaces it, or when the main scene goes from under it.
class NarrativeManager : public engine::Component, public tools::Singleton<NarrativeManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void ExecuteNarrative(Narrative& narrative);
    /// A box with neither steps nor elements ends inside the call.
    void ExecuteGodbox(GodBoxData& godbox);
    /// Ends the sequence being shown, if any, and closes its scene.
    void FinishNarrative();
    /// For the scene of the current sequence, as it closes.
    void OnNarrativeClosed();

    bool IsShowingNarrative() const { return _narrativeModel != nullptr; }
    /// Null while nothing is shown.
    const Narrative* CurrentNarrative() const { return _narrativeModel ? _narrativeModel->Config : nullptr; }
    bool IsCurrent(const NarrativeSceneModel* model) const { return model && model == _narrativeModel.get(); }
    /// `co_await NarrativeManager::WaitForNarrativeEnd()` goes on once nothing is shown.
    static engine::Wait WaitForNarrativeEnd();

    /// The god boxes closed since the last checkpoint. They are lost with a restart.
    const std::set<std::string>& FTUESegment() const { return _ftueSegment; }
    /// Also switches all input off, or on again.
    void ToggleFTUEBlocker(bool blocked);
    void ToggleDarkOverlay(bool dark);
    TutorialCurtain& Curtain() { return *_curtain; }

protected:
    void Awake() override;

private:
    void Begin(Narrative& sequence);
    tools::SceneIdentifier CurrentScene() const;
    void OpenCurrentScene();
    void CountGodBox(const GodBoxData& box);
    void OnSceneClosing(const tools::ManagedScene& scene);

    std::shared_ptr<NarrativeSceneModel> _narrativeModel;
    std::set<std::string> _ftueSegment;
    TutorialCurtain* _curtain = nullptr;
};

}  // namespace progression
