/*
 * Turns the pooled list into a grid by making each pooled row a container of cells. The base class
 * recycles the containers, and BindRow() fills each with cells from the template and hands the
 * binder item indices instead of row numbers.
 */
#include "tools/lists/PoolingScrollRectGrid.h"

#include "engine/assets/Assets.h"

namespace tools {

int PoolingScrollRectGrid::ItemsPerRow() const {
    return GridColumns(width(), _elementSize.width(), _spacing, _padding);
}

QQuickItem* PoolingScrollRectGrid::CreateRow() {
    return new PoolingScrollSplitElement(contentItem());
}

void PoolingScrollRectGrid::BindRow(QQuickItem* view, int row, const Binder& bind) {
    // The cast relies on CreateRow(), which makes the row views of this class.
    auto& cells = static_cast<PoolingScrollSplitElement*>(view)->cells;
    const int columns = Columns();
    // The last row may be short: with 10 items in 4 columns, row 2 shows min(4, 10 - 8) = 2 cells.
    // Cells beyond that are not created, or are hidden and kept for the row's next use.
    const int shown = std::min(columns, TotalElements() - row * columns);
    cells.resize(columns);
    for (int column = 0; column < columns; ++column) {
        QPointer<QQuickItem>& cell = cells[column];
        if (!cell && column < shown) {
            cell = engine::Instantiate(Template(), view);
        }
        if (!cell) {
            continue;
        }
        cell->setPosition({column * (_elementSize.width() + _spacing), 0});
        cell->setSize(_elementSize);
        cell->setVisible(column < shown);
        if (column < shown) {
            bind(cell, row * columns + column);
        }
    }
}

QQuickItem* PoolingScrollRectGrid::EntryOf(QQuickItem* item) const {
    // Climbs from the item to the ancestor whose parent is a row container; an item outside the
    // cells gives null.
    for (; item && item != contentItem(); item = item->parentItem()) {
        if (dynamic_cast<PoolingScrollSplitElement*>(item->parentItem())) return item;
    }
    return nullptr;
}

QRectF PoolingScrollRectGrid::RowGeometry(int row) const {
    const qreal rowWidth = Columns() * (_elementSize.width() + _spacing) - _spacing;
    return {(width() - rowWidth) / 2, Metrics().RowOffset(row), rowWidth, _elementSize.height()};
}

}  // namespace tools
