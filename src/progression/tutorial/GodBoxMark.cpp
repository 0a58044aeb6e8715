#include "progression/tutorial/GodBoxMark.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Stage.h"
#include "tools/scenes/SceneController.h"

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

/// One way for the hand to touch its element: where it rests, turned so that its finger points at the element.
struct HandPlace {
    QRectF rest;
    qreal rotation;
    QPointF away;

    /// What it hides is all that it sweeps on its way out and back.
    QRectF Swept() const { return rest | rest.translated(away * GodBoxMark::HandReach(rest.width())); }
};

/// The ways of a hand `kHand` wide to an element of `size`, the usual one first. The picture's finger points up from a
/// little left of its middle, and reaches 30 into the element. From above or below it comes near the right of a wide
/// element, clear of a caption that starts at the left, or else near its left; from a side, at the middle, or else near
/// the bottom.
std::array<HandPlace, 8> HandPlaces(QSizeF size, qreal kHand) {
    const qreal kReach = kHand / 5;
    const qreal kFinger = 0.37 * kHand;  // From the picture's left edge.
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal tipX = w - std::min(w / 2, 130.0);
    const qreal otherTipX = std::min(w / 2, 60.0);
    const qreal tipY = h > 400 ? h / 2 : h;
    const qreal sideY = h / 2;
    const qreal otherSideY = std::max(h / 2, h - 40);
    // Turned a quarter, the finger sits that far beside the picture's middle.
    return {{
        {{tipX - kFinger, tipY - kReach, kHand, kHand}, 0, {0, 1}},
        {{tipX - (kHand - kFinger), kReach - kHand, kHand, kHand}, 180, {0, -1}},
        {{w - kReach, sideY - (kHand - kFinger), kHand, kHand}, -90, {1, 0}},
        {{kReach - kHand, sideY - kFinger, kHand, kHand}, 90, {-1, 0}},
        {{otherTipX - kFinger, tipY - kReach, kHand, kHand}, 0, {0, 1}},
        {{otherTipX - (kHand - kFinger), kReach - kHand, kHand, kHand}, 180, {0, -1}},
        {{w - kReach, otherSideY - (kHand - kFinger), kHand, kHand}, -90, {1, 0}},
        {{kReach - kHand, otherSideY - kFinger, kHand, kHand}, 90, {-1, 0}},
    }};
}

}  // namespace

void GodBoxMark::PlaceHand(const ReadingMap& map, const QRectF& stage) {
    if (!isVisible()) return;
    // The element may name the part of it that the hand touches.
    const QRectF touched = _element ? _element->Touched() : QRectF(QPointF(), size());
    const QPointF origin = position() + touched.topLeft();
    // A smaller hand is shown only where every way of the usual one cuts into words.
    constexpr qreal kHand = 150;
    constexpr qreal kSmallHand = 80;
    constexpr double kSmallHandicap = 0.5;
    constexpr qreal kSmallestHand = 56;
    constexpr double kSmallestHandicap = 1;
    std::vector<HandPlace> places;
    std::vector<Candidate> rests;
    for (const auto [size, handicap] :
         {std::pair{kHand, 0.0}, {kSmallHand, kSmallHandicap}, {kSmallestHand, kSmallestHandicap}}) {
        for (const HandPlace& place : HandPlaces(touched.size(), size)) {
            places.push_back(place);
            rests.push_back({place.Swept().translated(origin), handicap});
        }
    }
    // The hand keeps off words only: it touches its target, picture and all, and is small beside the rest. Words that
    // it cuts into are read no better for the rest of them showing, so past a sliver it weighs them whole.
    // Its target's own words it touches whatever its way, and keeps off them as it can.
    ReadingMap words = map;
    words.pictures.clear();
    words.subjects.clear();
    const QRectF target(position(), size());
    const auto beside = std::ranges::partition(
        words.texts, [&](const ReadingMap::Text& text) { return target.contains(text.place.center()); });
    words.subjects.assign(beside.begin(), beside.end());
    words.texts.erase(beside.begin(), beside.end());
    const HandPlace& place = places.at(LeastCovering(words, stage, rests));
    const QRectF rest = place.rest.translated(touched.topLeft());
    if (rest == _hand && place.rotation == _handRotation) return;
    _hand = rest;
    _handRotation = place.rotation;
    _handAway = place.away;
    emit handChanged();
}

std::optional<QRectF> GodBoxMark::HandOnStage() const {
    if (!isVisible() || !_element || !_element->property("pointerShown").toBool()) return std::nullopt;
    return HandPlace{_hand, _handRotation, _handAway}.Swept().translated(position());
}

void GodBoxMark::Show(GodBoxElement& element, const GodBoxElementData& data) {
    _element = &element;
    QQuickItem* screen = &element;
    while (screen->parentItem() && screen->parentItem() != engine::Stage::Root()) screen = screen->parentItem();
    _inScreen = qobject_cast<tools::SceneController*>(screen) != nullptr;
    _screen = screen;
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
