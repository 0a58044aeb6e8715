#pragma once

#include <functional>

#include "engine/widgets/Toggle.h"

namespace progression {

/// A toggle that picks one filter of a list. Its look follows `isOn`.
class CollectionFilter : public engine::Toggle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int collectionIndex MEMBER collectionIndex NOTIFY collectionIndexChanged)

public:
    int collectionIndex = 0;

    explicit CollectionFilter(QQuickItem* parent = nullptr);

    /// The callback gets the new state and `collectionIndex`.
    void Init(std::function<void(bool isOn, int index)> onToggle) { _onToggle = std::move(onToggle); }
    /// Sets the toggle. The callback runs once, whether or not that changes it.
    void OnToggle(bool isOn);

signals:
    void collectionIndexChanged();

private:
    std::function<void(bool, int)> _onToggle;
};

}  // namespace progression
