#pragma once

#include "building/dojo/SelectDojoItem.h"
#include "tools/scenes/SceneController.h"

namespace building {

/// Asks, after a chapter, in which dojo to go on. Only a pick leaves it.
class DojoSelectionController : public tools::SceneController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(building::SelectDojoItem* vantorZelDojo MEMBER _vantorZelDojo REQUIRED)
    Q_PROPERTY(building::SelectDojoItem* sorelDojo MEMBER _sorelDojo REQUIRED)

public:
    engine::Routine InitializeScene() override;
    void OnBack() override {}

private:
    void LoadDojo(player::StaffDojo dojo);
    /// The pop-up opens where "complete chapter" was: the second tap of a double tap must not pick a dojo.
    engine::Routine TakePicksOnceSeen();

    SelectDojoItem* _vantorZelDojo = nullptr;
    SelectDojoItem* _sorelDojo = nullptr;
};

}  // namespace building
