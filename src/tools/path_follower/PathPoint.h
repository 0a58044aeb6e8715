#pragma once

#include <QQuickItem>
#include <QVector3D>
#include <QtQml/qqml.h>

namespace tools {

/// A place on screen: this item's centre or, with a camera, where that `View3D` shows `worldPosition`.
class PathPoint : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* camera MEMBER _camera)
    Q_PROPERTY(QVector3D worldPosition MEMBER _worldPosition)
    /// Gives the distance from the camera as z.
    Q_PROPERTY(bool useDepth MEMBER _useDepth)

public:
    /// In the stage's coordinates.
    QVector3D ToScreenPoint() const;

    /// The screen point of a `PathPoint`, or the centre of any other item.
    static QPointF Of(const QQuickItem* item);

private:
    QQuickItem* _camera = nullptr;
    QVector3D _worldPosition;
    bool _useDepth = false;
};

}  // namespace tools
