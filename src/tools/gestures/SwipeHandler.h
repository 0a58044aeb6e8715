#pragma once

#include <functional>

#include "engine/widgets/PointerArea.h"

namespace tools {

/// Reports a quick swipe that ends outside the area, in one of the accepted directions.
class SwipeHandler : public engine::PointerArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable MEMBER _interactable)
    /// Of `Direction`.
    Q_PROPERTY(QList<int> acceptedDirections MEMBER _acceptedDirections REQUIRED)

public:
    enum Direction { Up, Down, Left, Right };
    Q_ENUM(Direction)

    /// A tie is horizontal.
    static Direction DirectionOf(QPointF movement);
    /// Tells the longest press, in seconds, that is still a swipe. It is half a second until the game says otherwise.
    static void SetRecognitionTime(std::function<float()> seconds);

signals:
    void swiped();

protected:
    void Awake() override;

private:
    void OnRelease(QPointF releasePoint);

    bool _interactable = true;
    QList<int> _acceptedDirections;
    double _lastClickTime = 0;
    QPointF _touchPoint;
};

}  // namespace tools
