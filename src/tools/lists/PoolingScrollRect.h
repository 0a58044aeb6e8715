#pragma once

#include <QQmlComponent>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/widgets/ScrollView.h"
#include "tools/lists/ListWindow.h"
#include "tools/lists/PoolingScrollRectElement.h"

namespace tools {

/// A list that keeps only the row views that fit, and one more, and moves them to the other end as it scrolls.
class PoolingScrollRect : public engine::ScrollView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER _template REQUIRED)
    /// Across the scrolling axis, 0 stretches the rows.
    Q_PROPERTY(QSizeF elementSize MEMBER _elementSize NOTIFY layoutChanged REQUIRED)
    Q_PROPERTY(qreal spacing MEMBER _spacing NOTIFY layoutChanged)
    Q_PROPERTY(qreal padding MEMBER _padding NOTIFY layoutChanged)
    Q_PROPERTY(bool vertical MEMBER _vertical NOTIFY layoutChanged)
    /// The number of items, for an empty look.
    Q_PROPERTY(int count MEMBER _count NOTIFY countChanged)

public:
    /// Sets up one view for the item at an index.
    using Binder = std::function<void(QQuickItem* view, int index)>;

    explicit PoolingScrollRect(QQuickItem* parent = nullptr);

    /// Shows the items that pass the filter; the views are `PoolingScrollRectElement<T>`s. The list is copied: after
    /// changing the items, call this again.
    template <class T>
    void Setup(std::vector<T> sourceData, std::type_identity_t<std::function<bool(const T&)>> filter = {},
               bool resetContainer = true) {
        if (filter) {
            std::erase_if(sourceData, std::not_fn(filter));
        }
        const auto data = std::make_shared<const std::vector<T>>(std::move(sourceData));
        const auto bind = [data](QQuickItem* view, int index) { ElementOf<T>(view).Setup(index, *data); };
        SetupViews(static_cast<int>(data->size()), bind, resetContainer);
    }

    /// The same for views of any kind.
    void SetupViews(int count, Binder bind, bool resetContainer = true);
    /// Empties the list.
    void DestroyActiveElements() { SetupViews(0, {}); }

    int TotalElements() const { return _count; }
    /// From 0 at the start of the list to 1 at its end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Brings the item as near the middle as can be.
    void ScrollToIndex(int index);
    QQmlComponent* Template() const { return _template; }

signals:
    void layoutChanged();
    void countChanged();

protected:
    virtual int ItemsPerRow() const { return 1; }
    virtual QQuickItem* CreateRow();
    virtual void BindRow(QQuickItem* view, int row, const Binder& bind);
    virtual QRectF RowGeometry(int row) const;

    ListMetrics Metrics() const;
    void componentComplete() override;

    QSizeF _elementSize;
    qreal _spacing = 0;
    qreal _padding = 0;

private:
    struct ActiveElement {
        QPointer<QQuickItem> view;
        int row = -1;
    };

    template <class T>
    static IListElement<T>& ElementOf(QQuickItem* view) {
        auto* element = dynamic_cast<IListElement<T>*>(view);
        if (!element) {
            throw std::logic_error("The list's row template does not show this type of item");
        }
        return *element;
    }

    int RowCount() const { return (_count + ItemsPerRow() - 1) / ItemsPerRow(); }
    void Relayout();
    void OnScrollMoved();
    void DropViews(size_t keep);

    QQmlComponent* _template = nullptr;
    bool _vertical = true;
    int _count = 0;
    Binder _bind;
    std::vector<ActiveElement> _activeElements;  // Row r is shown by the element at r modulo their number.
    int _itemsPerRow = 1;                        // What the live views were set up for.
    int _setups = 0;
};

}  // namespace tools
