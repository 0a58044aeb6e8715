/*
 * Makes a copy of the template as a child of this item, moves it from one item's path point to
 * another's and destroys it on arrival.
 */
#include "tools/path_follower/GameObjectPathFollower.h"

#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "engine/tweens/Tween.h"
#include "tools/path_follower/PathPoint.h"

namespace tools {

void GameObjectPathFollower::FromOriginToTarget(QQuickItem* origin, QQuickItem* target, float duration) {
    QQuickItem* copy = engine::Instantiate(_object, this);
    if (!copy) {
        return;
    }
    const auto over = [&](const QQuickItem* point) {
        // Half the copy's size is taken off so that its centre, not its corner, follows the path.
        return mapFromItem(engine::Stage::Root(), PathPoint::Of(point)) - copy->boundingRect().center();
    };
    copy->setPosition(over(origin));
    // A negative duration selects the follower's own.
    engine::MoveTo(copy, over(target), duration < 0 ? _duration : duration).OnComplete([copy] {
        engine::Destroy(copy);
    });
}

}  // namespace tools
