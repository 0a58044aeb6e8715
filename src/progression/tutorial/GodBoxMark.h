#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/widgets/Button.h"
#include "progression/tutorial/GodBoxData.h"
#include "progression/tutorial/GodBoxElement.h"
#include "progression/tutorial/ReadingMap.h"

namespace progression {

/// One element while a god box shows it. The mark follows the element with its frame and pointer and, for an element
/// brought to the front, stands in for its button above the blocker.
class GodBoxMark : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(progression::GodBoxElement* element READ Element NOTIFY elementChanged)
    Q_PROPERTY(engine::Button* standIn MEMBER _standIn REQUIRED)
    /// Where the hand rests, in the mark's own coordinates, how it is turned, and the way that it draws back.
    Q_PROPERTY(QRectF hand MEMBER _hand NOTIFY handChanged)
    Q_PROPERTY(qreal handRotation MEMBER _handRotation NOTIFY handChanged)
    Q_PROPERTY(QPointF handAway MEMBER _handAway NOTIFY handChanged)
    Q_PROPERTY(qreal handReach READ HandReach NOTIFY handChanged)

public:
    /// Raised after the handlers of the element's own button have run.
    engine::Event<> OnTapped;

    void Show(GodBoxElement& element, const GodBoxElementData& data);
    /// Leaves the element as the god box found it, except that a button shown in place ends up interactable.
    void Release();
    /// Moves the mark onto its element; it hides while the element does, or is gone.
    void Follow();

    /// Brings the hand to the side of the element where it hides the least of what there is to read.
    void PlaceHand(const ReadingMap& map, const QRectF& stage);
    /// All that the hand sweeps on the stage as it bounces, when it shows.
    std::optional<QRectF> HandOnStage() const;
    /// How far a hand of `size` bounces away from where it rests: a smaller hand bounces less.
    static constexpr qreal HandReach(qreal size) { return 0.19 * size; }
    qreal HandReach() const { return HandReach(_hand.width()); }

    /// The screen that holds the element has closed since the mark was shown.
    bool ScreenClosed() const { return _inScreen && !_screen; }

    GodBoxElement* Element() const { return _element; }
    bool IsInFront() const { return isVisible() && _data.BringToFront; }
    /// Shows the player where to look with a pointer or a highlight; else the box only speaks of the element.
    bool Points() const { return _data.ShowPointer || _data.ShowHighlight; }
    bool OffersButton() const { return isVisible() && _button && _button->isVisible() && !_data.BlockInput; }

signals:
    void elementChanged();
    void handChanged();

private:
    void Tapped();

    engine::Button* _standIn = nullptr;
    QPointer<GodBoxElement> _element;
    QPointer<engine::Button> _button;
    QPointer<QQuickItem> _screen;
    bool _inScreen = false;
    GodBoxElementData _data;
    QRectF _hand;
    qreal _handRotation = 0;
    QPointF _handAway{0, 1};
};

}  // namespace progression
