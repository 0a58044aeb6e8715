#pragma once

#include "engine/widgets/PointerArea.h"

namespace engine {

/// A control that is tapped; the kit gives it looks. A tap emits `tapped` and then raises `onClick`.
class Button : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
    /// While false the button still keeps touches from what is under it, and does nothing.
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY interactableChanged)
    /// Leaves out the tap sound, for a button that plays its own.
    Q_PROPERTY(bool silent MEMBER _silent)

public:
    using PointerArea::PointerArea;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Acts as if it had been tapped.
    void Click() { Clicked(); }

    /// Raised for a tap on any button that is not silent, before its handlers run.
    static inline Event<> OnAnyTapped;

signals:
    void interactableChanged();

protected:
    void Clicked() override;
    /// What the tap changes in the button itself, before anyone hears of it.
    virtual void Tapped() {}

private:
    bool _interactable = true;
    bool _silent = false;
};

}  // namespace engine
