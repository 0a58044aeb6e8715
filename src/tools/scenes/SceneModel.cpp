/*
 * Sets the identifiers of a scene model, making a new unique one when no instance identifier is
 * given.
 */
#include "tools/scenes/SceneModel.h"

#include <QUuid>

namespace tools {

void SceneModel::SetInstanceId(const std::string& customId) {
    InstanceId = customId.empty() ? QUuid::createUuid().toRfc4122().toBase64().toStdString() : customId;
}

void SceneModel::SetParentId(const std::string& parentId) {
    if (!parentId.empty()) {
        ParentInstanceId = parentId;
    }
}

}  // namespace tools
