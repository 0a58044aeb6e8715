#pragma once

#include <QQuickItem>
#include <stdexcept>

namespace fight {

/// A place for a card: the child of `row` that is the `index`th of the name "slot". Throws when the row is too short.
inline QQuickItem* SlotOf(const QQuickItem* row, int index) {
    for (QQuickItem* child : row->childItems()) {
        if (child->objectName() == u"slot" && index-- == 0) return child;
    }
    throw std::out_of_range("The fight scene has too few card slots");
}

}  // namespace fight
