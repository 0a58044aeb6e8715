#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace tools {

template <class T>
class IListElement {
public:
    virtual ~IListElement() = default;
    /// Shows `allData[placement]`. A view is set up again and again as the list scrolls, so it must reset all it shows.
    virtual void Setup(int placement, const std::vector<T>& allData) = 0;
};

/// The base of a list's row view. `Base` is the kind of item that the row is.
template <class T, class Base = engine::Component>
class PoolingScrollRectElement : public Base, public IListElement<T> {
public:
    using Base::Base;
};

/// The base of a grid's cell view.
template <class T, class Base = engine::Component>
using PoolingGridElement = PoolingScrollRectElement<T, Base>;

}  // namespace tools
