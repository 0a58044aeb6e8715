/*
 * Copies chosen scene-space coordinates and angles from one 3D node to another. Start looks the
 * target up once by object name; Update then mixes both nodes' scene values axis by axis and
 * converts the result to the parent's space. Once the target is destroyed, the node is left alone.
 */
#include "tools/path_follower/ObjectFollower.h"

#include <QQuaternion>
#include <spdlog/spdlog.h>

namespace tools {
namespace {

QVector3D TakeAxes(QVector3D own, QVector3D other, bool x, bool y, bool z) {
    return {x ? other.x() : own.x(), y ? other.y() : own.y(), z ? other.z() : own.z()};
}

// The class of 3D nodes is not public, so they are reached through their properties.
QVector3D ScenePosition(const QObject* node) {
    return node->property("scenePosition").value<QVector3D>();
}

QQuaternion SceneRotation(const QObject* node) {
    return node->property("sceneRotation").value<QQuaternion>();
}

}  // namespace

void ObjectFollower::Start() {
    QList<QQuick3DObject*> queue = _node->parentItem() ? _node->parentItem()->childItems() : QList<QQuick3DObject*>();
    // The list grows while it is walked, so the search is breadth first and the shallowest match
    // wins. An index survives the growth, where an iterator might not.
    for (qsizetype next = 0; next < queue.size(); ++next) {
        if (queue[next]->objectName() == _targetPath) {
            _target = queue[next];
            return;
        }
        queue += queue[next]->childItems();
    }
    spdlog::error("Can't find object to follow '{}'", _targetPath.toStdString());
    SetActive(false);
}

void ObjectFollower::Update() {
    if (!_target) {
        return;
    }
    const QVector3D position = TakeAxes(ScenePosition(_node), ScenePosition(_target), _followX, _followY, _followZ);
    const QVector3D angles = TakeAxes(SceneRotation(_node).toEulerAngles(), SceneRotation(_target).toEulerAngles(),
                                      _followYaw, _followPitch, _followRoll);
    const QQuick3DObject* parent = _node->parentItem();
    // The node's own position is relative to its parent: under an unturned, unscaled parent at x =
    // 10, a scene x of 15 is written as 5.
    _node->setProperty("position", parent->property("sceneTransform").value<QMatrix4x4>().inverted().map(position));
    _node->setProperty("rotation", SceneRotation(parent).inverted() * QQuaternion::fromEulerAngles(angles));
}

}  // namespace tools
