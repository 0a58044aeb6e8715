#pragma once

#include <QQmlComponent>

#include "progression/narrative/NarrativeDialogueController.h"
#include "progression/narrative/NarrativeSceneModel.h"
#include "tools/scenes/SceneController.h"

namespace progression {

/// Shows one narrative, a step for each tap, and closes after the last.
class NarrativeSceneController : public tools::SceneControllerOf<NarrativeSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Picture* bgImage MEMBER _bgImage REQUIRED)
    Q_PROPERTY(QQmlComponent* bigNarrativeContent MEMBER _bigNarrativeContent REQUIRED)
    Q_PROPERTY(QQmlComponent* smallNarrativeContent MEMBER _smallNarrativeContent REQUIRED)
    /// Holds the dialogue box.
    Q_PROPERTY(QQuickItem* defaultPivot MEMBER _defaultPivot REQUIRED)

public:
    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    void OnExit() override;
    void OnBack() override {}
    /// Ignored while the speakers change places.
    Q_INVOKABLE void PlayNextStep();

protected:
    /// Sets the scene up for its sequence.
    virtual void Present();
    /// False once the sequence has ended or been replaced, which may happen before its scene has loaded.
    bool IsCurrent() const;
    /// Null for a sequence without steps.
    NarrativeDialogueController* Dialogue() const { return _narrativeDialogInstance; }
    /// Whether the last step is on screen, or the sequence has none.
    bool OnLastStep() const;

private:
    void CreateDialogue(const Narrative& narrative);
    void ShowCurrentStep();

    engine::Picture* _bgImage = nullptr;
    QQmlComponent* _bigNarrativeContent = nullptr;
    QQmlComponent* _smallNarrativeContent = nullptr;
    QQuickItem* _defaultPivot = nullptr;
    NarrativeDialogueController* _narrativeDialogInstance = nullptr;
    int _currentIndex = 0;
};

}  // namespace progression
