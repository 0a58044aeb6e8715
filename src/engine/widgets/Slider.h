/*
 * Stores the value as it was set and holds it to the bounds only on reading, so value and bounds
 * may be set in any order. A value of 5 reads as 1 under a maximum of 1, and as 5 once the maximum
 * is 10.
 */
#pragma once

#include "engine/core/Component.h"

namespace engine {

/// A value between two bounds, shown as a bar.
class Slider : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY changed)
    Q_PROPERTY(float minValue READ MinValue WRITE SetMinValue NOTIFY changed)
    Q_PROPERTY(float maxValue READ MaxValue WRITE SetMaxValue NOTIFY changed)
    Q_PROPERTY(float normalizedValue READ NormalizedValue NOTIFY changed)

public:
    using Component::Component;

    /// Held to the bounds.
    float Value() const { return std::clamp(_value, _minValue, std::max(_minValue, _maxValue)); }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    float NormalizedValue() const {
        // A value of 3 between 2 and 6 gives 0.25; an empty or reversed range gives 0.
        return _maxValue > _minValue ? (Value() - _minValue) / (_maxValue - _minValue) : 0;
    }

    void SetValue(float value) { Set(_value, value); }
    void SetMinValue(float value) { Set(_minValue, value); }
    void SetMaxValue(float value) { Set(_maxValue, value); }

signals:
    void changed();

private:
    void Set(float& field, float value) {
        // Infinities and NaN are dropped; NaN, unequal even to itself, would signal on every set.
        if (std::isfinite(value) && std::exchange(field, value) != value) emit changed();
    }

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
};

}  // namespace engine
