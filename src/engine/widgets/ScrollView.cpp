/*
 * Adds a position as a share of the scrollable range to Qt's Flickable. Overflow gives that range
 * for both axes, and the getter, the setters and ScrollTo all build on it.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/Objects.h"

namespace engine {

ScrollView::ScrollView(QQuickItem* parent) : QQuickFlickable(parent) {
    setClip(true);
    setFlickableDirection(AutoFlickIfNeeded);
    setMaximumFlickVelocity(6000);
    const auto report = [this] { onValueChanged(NormalizedPosition()); };
    connect(this, &QQuickFlickable::contentXChanged, this, report);
    connect(this, &QQuickFlickable::contentYChanged, this, report);
}

QSizeF ScrollView::Overflow() const {
    // Never negative, so content smaller than the view gives 0 and the clamps in ScrollTo keep
    // their bounds in order.
    return (QSizeF(contentWidth(), contentHeight()) - size()).expandedTo({0, 0});
}

QPointF ScrollView::NormalizedPosition() const {
    // With content 300 wide in a view of 100 the overflow is 200, so a contentX of 50 gives 0.25.
    // An axis without overflow gives 0 instead of dividing by zero.
    const QSizeF overflow = Overflow();
    return {overflow.width() > 0 ? contentX() / overflow.width() : 0,
            overflow.height() > 0 ? contentY() / overflow.height() : 0};
}

void ScrollView::SetHorizontalNormalizedPosition(qreal position) {
    setContentX(std::clamp(position, 0.0, 1.0) * Overflow().width());
}

void ScrollView::SetVerticalNormalizedPosition(qreal position) {
    setContentY(std::clamp(position, 0.0, 1.0) * Overflow().height());
}

void ScrollView::ScrollTo(QQuickItem* item) {
    const QPointF corner = CentreOf(item, contentItem()) - QPointF(width(), height()) / 2;
    setContentX(std::clamp(corner.x(), 0.0, Overflow().width()));
    setContentY(std::clamp(corner.y(), 0.0, Overflow().height()));
}

QQuickItem* ScrollView::EntryOf(QQuickItem* item) const {
    // Climbs until the parent is the content item or a positioner, so the innermost positioner
    // decides.
    for (; item && item != contentItem(); item = item->parentItem()) {
        QQuickItem* holder = item->parentItem();
        if (holder == contentItem() || (holder && holder->inherits("QQuickBasePositioner"))) return item;
    }
    return nullptr;
}

}  // namespace engine
