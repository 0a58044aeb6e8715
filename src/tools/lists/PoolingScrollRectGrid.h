#pragma once

#include "tools/lists/PoolingScrollRect.h"

namespace tools {

/// One row of a grid, which holds its cells.
class PoolingScrollSplitElement : public QQuickItem {
public:
    using QQuickItem::QQuickItem;

    std::vector<QPointer<QQuickItem>> cells;
};

/// A vertical list cut into centred rows of as many cells as fit its width. `rowTemplate` and `elementSize` are those
/// of one cell.
class PoolingScrollRectGrid : public PoolingScrollRect {
    Q_OBJECT
    QML_ELEMENT

public:
    using PoolingScrollRect::PoolingScrollRect;

    template <class T>
    void SetupGridChunks(std::vector<T> sourceData, bool resetContainer = true) {
        Setup(std::move(sourceData), {}, resetContainer);
    }

    int Columns() const { return ItemsPerRow(); }
    /// The cell, not the row that holds it.
    QQuickItem* EntryOf(QQuickItem* item) const override;

protected:
    int ItemsPerRow() const override;
    QQuickItem* CreateRow() override;
    void BindRow(QQuickItem* view, int row, const Binder& bind) override;
    QRectF RowGeometry(int row) const override;
};

}  // namespace tools
