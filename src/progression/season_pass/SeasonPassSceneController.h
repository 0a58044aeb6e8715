#pragma once

#include "engine/core/Event.h"
#include "progression/season_pass/SeasonPassSceneModel.h"
#include "tools/scenes/SceneController.h"

namespace progression {

/// The season pass screen: loads the current season's content, and offers the login calendar when it closes.
class SeasonPassSceneController : public tools::SceneControllerOf<SeasonPassSceneModel> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The pass in the catalogue.
    static constexpr const char* c_seasonPassItemID = "offer.season.pass.consumable";

    static inline engine::Event<> OnSeasonPassLoaded;
    static inline engine::Event<> OnCloseCallback;

    engine::Routine InitializeScene() override;
    void PostInitialization() override;
    void OnBack() override;
    void OnExit() override;

private:
    bool _hasContent = false;
};

}  // namespace progression
