/*
 * Keeps a list of texts and the index of the chosen one. Both the signal for QML and the event for
 * C++ are raised from SetValue, and only when the index really changes.
 */
#pragma once

#include "engine/widgets/Button.h"

namespace engine {

/// A choice of one text from a list that a tap opens.
class Dropdown : public Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList options MEMBER _options NOTIFY optionsChanged)
    /// The index of the chosen option.
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY valueChanged)

public:
    using Button::Button;

    void SetOptions(const std::vector<std::string>& options) {
        _options.clear();
        for (const std::string& option : options) _options.append(QString::fromStdString(option));
        emit optionsChanged();
        // A shorter list may no longer reach the chosen index: with 4 chosen and three options
        // left, this moves it to 2 and announces it.
        SetValue(_value);
    }

    int OptionCount() const { return static_cast<int>(_options.size()); }
    std::string SelectedText() const { return _options.value(_value).toStdString(); }
    int Value() const { return _value; }

    void SetValue(int index) {
        // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds
        // in order.
        index = std::clamp(index, 0, std::max(OptionCount() - 1, 0));
        if (std::exchange(_value, index) == index) return;
        emit valueChanged();
        onValueChanged(index);
    }

    Event<int> onValueChanged;

signals:
    void optionsChanged();
    void valueChanged();

private:
    QStringList _options;
    int _value = 0;
};

}  // namespace engine
