#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Button.h"
#include "progression/tutorial/GodBoxData.h"
#include "progression/tutorial/GodBoxElement.h"

namespace progression {

/// One element while a god box shows it. The mark follows the element with its frame and pointer and, for an element
/// brought to the front, stands in for its button above the blocker.
class GodBoxMark : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(progression::GodBoxElement* element READ Element NOTIFY elementChanged)
    Q_PROPERTY(engine::Button* standIn MEMBER _standIn REQUIRED)

public:
    /// Raised after the handlers of the element's own button have run.
    engine::Event<> OnTapped;

    void Show(GodBoxElement& element, const GodBoxElementData& data);
    /// Leaves the element as the god box found it, except that a button shown in place ends up interactable.
    void Release();
    /// Moves the mark onto its element; it hides while the element does, or is gone.
    void Follow();

    GodBoxElement* Element() const { return _element; }
    bool IsInFront() const { return isVisible() && _data.BringToFront; }
    bool OffersButton() const { return isVisible() && _button && _button->isVisible() && !_data.BlockInput; }

signals:
    void elementChanged();

private:
    void Tapped();

    engine::Button* _standIn = nullptr;
    QPointer<GodBoxElement> _element;
    QPointer<engine::Button> _button;
    GodBoxElementData _data;
};

}  // namespace progression
