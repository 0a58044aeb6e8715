/*
 * Turns an item into a point on the stage. Without a camera that is the item's centre; otherwise
 * the view projects the world position into its own coordinates, which are then mapped to the
 * stage's root.
 */
#include "tools/path_follower/PathPoint.h"

#include "engine/core/Objects.h"
#include "engine/core/Stage.h"

namespace tools {

QVector3D PathPoint::ToScreenPoint() const {
    if (!_camera) {
        return QVector3D(engine::CentreOf(this));
    }
    QVector3D projected;
    QMetaObject::invokeMethod(_camera, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, projected),
                              Q_ARG(QVector3D, _worldPosition));
    QVector3D point(_camera->mapToItem(engine::Stage::Root(), projected.toPointF()));
    // The mapping is two-dimensional and drops z, so the depth is put back from the projection.
    point.setZ(_useDepth ? projected.z() : 0);
    return point;
}

QPointF PathPoint::Of(const QQuickItem* item) {
    const auto* point = qobject_cast<const PathPoint*>(item);
    return point ? point->ToScreenPoint().toPointF() : engine::CentreOf(item);
}

}  // namespace tools
