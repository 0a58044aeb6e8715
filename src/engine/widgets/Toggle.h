#pragma once

#include "engine/widgets/Button.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on. The one that was on reports "off" before the new one reports "on".
class ToggleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Whether a tap may switch off the toggle that is on.
    Q_PROPERTY(bool allowSwitchOff MEMBER _allowSwitchOff)

public:
    using QObject::QObject;

    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;

    std::vector<QPointer<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

/// A button that is on or off.
class Toggle : public Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)
    Q_PROPERTY(engine::ToggleGroup* group READ Group WRITE SetGroup)

public:
    using Button::Button;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Change(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Change(isOn, false); }
    ToggleGroup* Group() const { return _group; }
    void SetGroup(ToggleGroup* group);

    Event<bool> onValueChanged;

signals:
    /// For the look: also emitted by SetIsOnWithoutNotify.
    void isOnChanged();
    /// Together with onValueChanged.
    void toggled(bool isOn);

protected:
    void Tapped() override;

private:
    void Change(bool isOn, bool notify);

    QPointer<ToggleGroup> _group;
    bool _isOn = false;
};

}  // namespace engine
