#include "progression/tutorial/GodBoxMark.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/Stage.h"

namespace progression {

namespace {

/// The button that the element marks: its parent, the button whose face its parent is, or the first one below.
engine::Button* ButtonOf(const GodBoxElement& element) {
    QQuickItem* marked = element.parentItem();
    if (auto* own = qobject_cast<engine::Button*>(marked)) return own;
    auto* outer = qobject_cast<engine::Button*>(marked->parentItem());
    if (outer && outer->size() == marked->size()) return outer;

    const auto buttons = engine::FindAllInChildren<engine::Button>(marked);
    const auto active = std::ranges::find_if(buttons, &engine::Button::ActiveInHierarchy);
    return active != buttons.end() ? *active : engine::FindInChildren<engine::Button>(marked);
}

/// The player cannot scroll under a box, so a button that has been left beyond the screen's edge is offered at the
/// edge.
QPointF WithinReach(QPointF point) {
    constexpr qreal kMargin = 40;
    const QQuickItem& stage = *engine::Stage::Root();
    return {std::clamp(point.x(), kMargin, stage.width() - kMargin),
            std::clamp(point.y(), kMargin, stage.height() - kMargin)};
}

}  // namespace

void GodBoxMark::Show(GodBoxElement& element, const GodBoxElementData& data) {
    _element = &element;
    _data = data;
    emit elementChanged();
    element.TogglePointer(data.ShowPointer);
    element.ToggleHighlight(data.ShowHighlight);
    element.AdditionalToggles(data.AdditionalToggles, true);

    _button = ButtonOf(element);
    if (_button && data.BringToFront) {
        _standIn->onClick.Subscribe(this, [this] {
            if (_button) _button->Click();
            Tapped();
        });
    } else if (_button) {
        _button->SetInteractable(!data.BlockInput);
        _button->onClick.Subscribe(this, &GodBoxMark::Tapped);
    }

    element.OnGodBoxElementFocus();
    Follow();
}

void GodBoxMark::Tapped() {
    const QPointer<QQuickItem> shown = _element ? _element->parentItem() : nullptr;
    OnTapped();
    if (!_data.DestroyOnClick) return;
    if (!_data.BringToFront) engine::Destroy(shown);
    Release();
}

void GodBoxMark::Release() {
    if (_element) {
        _element->TogglePointer(false);
        _element->ToggleHighlight(false);
        _element->AdditionalToggles(_data.AdditionalToggles, false);
    }
    if (_button && !_data.BringToFront) {
        _button->SetInteractable(true);
        _button->onClick.Unsubscribe(this);
    }
    _element = nullptr;
    _button = nullptr;
    Follow();
}

void GodBoxMark::Follow() {
    SetActive(_element && _element->isVisible());
    if (!isVisible()) return;

    QRectF place = _element->StageRect();
    if (_data.BringToFront && OffersButton()) place.moveCenter(WithinReach(place.center()));
    setPosition(place.topLeft());
    setSize(place.size());
    _standIn->SetActive(_data.BringToFront && OffersButton());
}

}  // namespace progression
