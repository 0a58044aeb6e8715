#include "engine/input/HitTest.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p.h>

#include "engine/core/Stage.h"

namespace engine {
namespace {

bool TakesPresses(const QQuickItem* item) {
    // Texts and 3D views ask for presses only to pass them on.
    return item->acceptedMouseButtons().testFlag(Qt::LeftButton) && !qobject_cast<const QQuickText*>(item) &&
           !item->inherits("QQuick3DViewport");
}

QQuickItem* TopmostAt(QQuickItem* item, QPointF scenePosition) {
    if (!item->isVisible() || !item->isEnabled()) return nullptr;
    const auto inside = [&] { return item->contains(item->mapFromScene(scenePosition)); };
    if (item->clip() && !inside()) return nullptr;

    const auto children = QQuickItemPrivate::get(item)->paintOrderChildItems();
    QQuickItem* behind = nullptr;  // A child with a negative z lies under its parent.
    for (QQuickItem* child : children | std::views::reverse) {
        QQuickItem* hit = TopmostAt(child, scenePosition);
        if (hit && child->z() >= 0) return hit;
        if (!behind) behind = hit;
    }
    return TakesPresses(item) && inside() ? item : behind;
}

}  // namespace

QQuickItem* ItemTakingTouch(QPointF position) {
    return TopmostAt(Stage::Root(), Stage::Root()->mapToScene(position));
}

}  // namespace engine
