/*
 * Reports a toggle's state and index to one callback, by passing both change events and direct
 * calls through OnToggle.
 */
#include "progression/collection/CollectionFilter.h"

namespace progression {

CollectionFilter::CollectionFilter(QQuickItem* parent) : Toggle(parent) {
    onValueChanged.Subscribe(this, &CollectionFilter::OnToggle);
}

void CollectionFilter::OnToggle(bool isOn) {
    if (isOn != IsOn()) {
        // The change event enters OnToggle again, now with equal states, and that second pass runs
        // the callback.
        SetIsOn(isOn);
    } else if (_onToggle) {
        _onToggle(isOn, collectionIndex);
    }
}

}  // namespace progression
