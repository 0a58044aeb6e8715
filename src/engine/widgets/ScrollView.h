#pragma once

#include <QtQuick/private/qquickflickable_p.h>

#include "engine/core/Event.h"

namespace engine {

/// A clipping Flickable. Its normalised position runs from 0 at the left or top to 1 at the right or bottom.
class ScrollView : public QQuickFlickable {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ScrollView(QQuickItem* parent = nullptr);

    QPointF NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(qreal position);
    void SetVerticalNormalizedPosition(qreal position);
    /// Scrolls so that `item`, which is somewhere in the content, is as near the middle as can be.
    Q_INVOKABLE void ScrollTo(QQuickItem* item);
    /// The entry of the list that `item` is part of, as the card that holds a button: the one that stands directly in
    /// the content, or in a row, column or grid of it. None when `item` is not in the content.
    virtual QQuickItem* EntryOf(QQuickItem* item) const;

    Event<QPointF> onValueChanged;

private:
    QSizeF Overflow() const;
};

}  // namespace engine
