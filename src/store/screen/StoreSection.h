/*
 * Ties a QML item to one store category and to the two containers, big and small, that take its
 * tiles. The category is held as text and parsed on each request, while emptiness is read from the
 * containers' children, so neither answer is cached.
 */
#pragma once

#include <QQuickItem>
#include <optional>

#include "store/catalogue/StoreCategories.h"

namespace store {

/// Where the tiles of one category go.
class StoreSection : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The name of a `StoreCategories` value.
    Q_PROPERTY(QString storeCategory MEMBER _storeCategory NOTIFY changed REQUIRED)
    Q_PROPERTY(QQuickItem* bigItemsSegment MEMBER bigItemsSegment REQUIRED)
    Q_PROPERTY(QQuickItem* smallItemsSegment MEMBER smallItemsSegment REQUIRED)

public:
    std::optional<StoreCategories> Category() const {
        return protocol::ParseEnum<StoreCategories>(_storeCategory.toStdString());
    }

    // Both segments must be set before this is called, since neither pointer is checked.
    bool IsEmpty() const {
        return bigItemsSegment->childItems().isEmpty() && smallItemsSegment->childItems().isEmpty();
    }

    QQuickItem* bigItemsSegment = nullptr;
    QQuickItem* smallItemsSegment = nullptr;

signals:
    void changed();

private:
    QString _storeCategory;
};

}  // namespace store
