/*
 * Gives world objects the shared building scene controller as their world.
 */
#include "building/layout/WorldObject.h"

#include "building/scene/BuildingSceneController.h"

namespace building {

QObject* WorldObject::World() {
    return BuildingSceneController::Instance();
}

}  // namespace building
