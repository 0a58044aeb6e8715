/*
 * Shows a long list through a few recycled row views. SetupViews() stores the count and the
 * binder, Relayout() sizes the content, and OnScrollMoved() gives each row of the current window a
 * view, binding it only when its row has changed. Scrolling, resizing and layout changes all end
 * in OnScrollMoved(), which does nothing until there is a binder. Binding may re-enter
 * SetupViews(), so a setup counter tells a running loop that its rows are out of date.
 */
#include "tools/lists/PoolingScrollRect.h"

#include "engine/assets/Assets.h"

namespace tools {

PoolingScrollRect::PoolingScrollRect(QQuickItem* parent) : ScrollView(parent) {
    for (const auto moved : {&QQuickFlickable::contentXChanged, &QQuickFlickable::contentYChanged}) {
        connect(this, moved, this, &PoolingScrollRect::OnScrollMoved);
    }
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
        connect(this, resized, this, &PoolingScrollRect::Relayout);
    }
    connect(this, &PoolingScrollRect::layoutChanged, this, &PoolingScrollRect::Relayout);
}

void PoolingScrollRect::componentComplete() {
    // The base call comes first, since Relayout() returns early until the item counts as complete.
    ScrollView::componentComplete();
    Relayout();
}

void PoolingScrollRect::SetupViews(int count, Binder bind, bool resetContainer) {
    ++_setups;
    DropViews(0);
    // Without a binder OnScrollMoved() does nothing, so neither the jump to the start nor the
    // handlers of countChanged can bind rows from a half-changed state.
    _bind = nullptr;
    if (resetContainer) {
        cancelFlick();
        SetNormalizedPosition(0);
    }
    _count = count;
    emit countChanged();  // A size that follows the count settles before a row is set up, which is done only once.
    _bind = std::move(bind);
    Relayout();
}

float PoolingScrollRect::NormalizedPosition() const {
    const QPointF position = ScrollView::NormalizedPosition();
    return std::clamp(static_cast<float>(_vertical ? position.y() : position.x()), 0.0f, 1.0f);
}

void PoolingScrollRect::SetNormalizedPosition(float position) {
    _vertical ? SetVerticalNormalizedPosition(position) : SetHorizontalNormalizedPosition(position);
}

void PoolingScrollRect::ScrollToIndex(int index) {
    const ListMetrics metrics = Metrics();
    const double range = metrics.ContentSize(RowCount()) - metrics.viewExtent;
    // Puts the row's middle at the view's middle. With ten rows of 100 in a view of 300, without
    // spacing or padding, index 5 wants 500 - 100 = 400 of a range of 700, about 0.57; index 0
    // wants -100 and is clamped to 0.
    const double wanted = metrics.RowOffset(index / ItemsPerRow()) - (metrics.viewExtent - metrics.rowExtent) / 2;
    SetNormalizedPosition(range > 0 ? static_cast<float>(std::clamp(wanted / range, 0.0, 1.0)) : 0);
}

ListMetrics PoolingScrollRect::Metrics() const {
    return {.rowExtent = _vertical ? _elementSize.height() : _elementSize.width(),
            .spacing = _spacing,
            .padding = _padding,
            .viewExtent = _vertical ? height() : width()};
}

QQuickItem* PoolingScrollRect::CreateRow() {
    return engine::Instantiate(_template, contentItem());
}

// Here a row holds one item, so the row number is also the item's index; the grid overrides this.
void PoolingScrollRect::BindRow(QQuickItem* view, int row, const Binder& bind) {
    bind(view, row);
}

QRectF PoolingScrollRect::RowGeometry(int row) const {
    const ListMetrics metrics = Metrics();
    const qreal room = _vertical ? width() : height();
    const qreal given = _vertical ? _elementSize.width() : _elementSize.height();
    // A given size is centred; 0 fills the room between the paddings. In a room of 400 with a
    // padding of 10 that is 380, with a margin of 10.
    const qreal across = given > 0 ? given : room - 2 * _padding;
    const qreal margin = (room - across) / 2;
    return _vertical ? QRectF(margin, metrics.RowOffset(row), across, metrics.rowExtent)
                     : QRectF(metrics.RowOffset(row), margin, metrics.rowExtent, across);
}

void PoolingScrollRect::Relayout() {
    if (!isComponentComplete()) {
        return;
    }
    // With another number of items per row the same row number means other items: going from 3 to
    // 4 columns, row 1 starts at item 4, not 3. Views are rebound only when their row number
    // changes, so they have to go.
    if (std::exchange(_itemsPerRow, ItemsPerRow()) != ItemsPerRow()) {
        DropViews(0);
    }
    const ListMetrics metrics = Metrics();
    const qreal length = metrics.ContentSize(RowCount());
    setFlickableDirection(_vertical ? VerticalFlick : HorizontalFlick);
    setContentWidth(_vertical ? width() : length);
    setContentHeight(_vertical ? length : height());
    // A list that became shorter can leave the view beyond its end. A drag or flick in progress is
    // not interrupted.
    if (!isMoving() && (_vertical ? contentY() : contentX()) > length - metrics.viewExtent) {
        SetNormalizedPosition(1);
    }
    OnScrollMoved();
}

void PoolingScrollRect::OnScrollMoved() {
    if (!_bind) {
        return;
    }
    const ListWindow window = ListWindow::At(_vertical ? contentY() : contentX(), Metrics(), RowCount());
    DropViews(window.count);
    _activeElements.resize(window.count);

    // Setting a view up runs the screen's code, which may give the list other items.
    const int setup = _setups;
    // The copy keeps the callback alive while it runs, even if it calls SetupViews() and so
    // replaces the member.
    const Binder bind = _bind;
    for (int row = window.first; row < window.first + window.count && setup == _setups; ++row) {
        // With six views, rows 2 to 7 use slots 2, 3, 4, 5, 0, 1. One row further, row 8 takes
        // slot 2 from row 2, and the other five stay bound as they are. An empty window never gets
        // here, so there is no division by zero.
        const size_t slot = row % window.count;
        const QPointer<QQuickItem> view = _activeElements[slot].view ? _activeElements[slot].view.data() : CreateRow();
        if (!view) {
            return;
        }
        const QRectF geometry = RowGeometry(row);
        view->setPosition(geometry.topLeft());
        view->setSize(geometry.size());
        // The row is recorded before binding, so a scroll event raised by the binder finds it done
        // and does not bind it again. A new slot holds -1, which matches no row.
        if (const ActiveElement before = std::exchange(_activeElements[slot], {view, row}); before.row != row) {
            BindRow(view, row, bind);
        }
    }
}

void PoolingScrollRect::DropViews(size_t keep) {
    for (; _activeElements.size() > keep; _activeElements.pop_back()) {
        if (QQuickItem* view = _activeElements.back().view) {
            view->setVisible(false);
            engine::Destroy(view);
        }
    }
}

}  // namespace tools
