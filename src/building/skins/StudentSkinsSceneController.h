#pragma once

#include "building/skins/StudentSkinsInfo.h"
#include "building/skins/StudentSkinsSceneModel.h"
#include "tools/scenes/SceneController.h"

namespace building {

/// A student's skins as a pop-up of their own.
class StudentSkinsSceneController : public tools::SceneControllerOf<StudentSkinsSceneModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(building::StudentSkinsInfo* skinsInfo MEMBER _skinsInfo REQUIRED)

public:
    engine::Routine InitializeScene() override;

private:
    StudentSkinsInfo* _skinsInfo = nullptr;
};

}  // namespace building
