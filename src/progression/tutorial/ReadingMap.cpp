#include "progression/tutorial/ReadingMap.h"

#include <QQuickItem>
#include <QtQuick/private/qquicktext_p.h>
#include <algorithm>
#include <array>
#include <limits>

#include "engine/widgets/Button.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/SceneFrame.h"
#include "engine/widgets/Slider.h"
#include "progression/narrative/NarrativePortrait.h"
#include "progression/tutorial/GodBoxElement.h"

namespace progression {

namespace {

constexpr double kBlocked = 1000;

constexpr double kBehind = 0.05;

/// Hiding a picture, a card's move or a student's face, costs less than hiding words and numbers.
constexpr double kPicture = 0.25;

/// A picture smaller than a tile's counts by the share of a tile's that it fills, so that a row of icons does not
/// outweigh a line of words.
constexpr double kTileArea = 200.0 * 200.0;

/// What stands behind the whole of a screen, as its backdrop or the tap that closes a pop-up, shows nothing of it.
bool BehindAll(const QRectF& shown, const QRectF& stage) {
    constexpr double kBackdropShare = 0.25;
    return shown.width() * shown.height() > kBackdropShare * stage.width() * stage.height();
}

/// Light shows nothing to look at either.
bool ShowsSomething(const engine::Picture& picture, const QRectF& shown, const QRectF& stage) {
    return !picture.Key().empty() && !picture.Key().starts_with("Fx.") && !BehindAll(shown, stage);
}

std::vector<const QQuickItem*> CoveringPopUps() {
    std::vector<const QQuickItem*> covering;
    for (const engine::SceneFrame* frame : engine::SceneFrame::All()) {
        if (frame->CoversScreen()) covering.push_back(&frame->Framed());
    }
    return covering;
}

/// A line of words, or a row, that its list cuts through across leaves nothing to read until most of it shows.
bool Legible(const QRectF& shown, const QRectF& whole) {
    constexpr double kMostOfIt = 0.5;
    return !shown.isEmpty() && shown.height() >= kMostOfIt * whole.height() &&
           shown.width() >= kMostOfIt * whole.width();
}

/// Where a text's words are, which may be less than the item that holds them.
QRectF WordsOf(const QQuickItem& item) {
    const auto* text = qobject_cast<const QQuickText*>(&item);
    return text ? text->boundingRect() : item.boundingRect();
}

std::vector<const QQuickItem*> HidingScreens(const QQuickItem& root) {
    std::vector<const QQuickItem*> hiding;
    for (const engine::SceneFrame* frame : engine::SceneFrame::All()) {
        if (frame->HidesBelow(root)) hiding.push_back(&frame->Framed());
    }
    return hiding;
}

/// Adds to `above` what `shown` and the items below it draw above the top edge of `item`, in `item`'s coordinates.
/// A speaker counts where she stands, not where she slides in from as her line begins.
void CollectAbove(const QQuickItem& item, QQuickItem& shown, QRectF& above) {
    for (QQuickItem* child : shown.childItems()) {
        if (!child->isVisible() || child->opacity() < 0.05) continue;
        const QRectF drawn = child->mapRectToItem(&item, child->boundingRect());
        if (drawn.top() < 0) above |= drawn.adjusted(0, 0, 0, std::min(0.0, -drawn.bottom()));
        if (!qobject_cast<const NarrativePortrait*>(child)) CollectAbove(item, *child, above);
    }
}

/// Places are taken in the root's own coordinates, the stage's, which the window scales.
struct Walk {
    const QQuickItem& root;
    const QQuickItem* front;
    const std::vector<const QQuickItem*>& skipped;
    std::vector<ReadingMap::Text>& texts;
    std::vector<ReadingMap::Text>& pictures;
    std::vector<ReadingMap::Text>& subjects;
    /// The pop-ups laid over their own screens, and the screens that hide all below them.
    const std::vector<const QQuickItem*> covering = CoveringPopUps();
    const std::vector<const QQuickItem*> hiding = HidingScreens(root);
    /// What the screens in sight keep in sight; what a screen hides is no longer in sight.
    std::vector<ReadingMap::Text> kept;
    /// Encloses what the pop-up being walked shows, when one is.
    QRectF* shownByPopUp = nullptr;
    /// How many buttons the item being walked lies on.
    int buttonsAbove = 0;

    void Collect(QQuickItem& item, QRectF clip, double weight) {
        if (!item.isVisible() || item.opacity() < 0.05 || std::ranges::count(skipped, &item) > 0) return;
        if (&item == front) weight = 1;
        if (std::ranges::count(hiding, &item) > 0) kept.clear();
        if (const auto* element = qobject_cast<const GodBoxElement*>(&item); element && element->KeptInSight()) {
            const QQuickItem& shown = *element->parentItem();
            const QRectF place = shown.mapRectToItem(&root, WordsOf(shown)) & clip;
            if (!place.isEmpty()) kept.push_back({place, ReadingMap::kSubject});
        }
        // A pop-up laid over its own screen puts what it covers behind it, and is itself what a line there is about.
        if (std::ranges::count(covering, &item) > 0) {
            for (ReadingMap::Text& text : texts) text.weight = std::min(text.weight, kBehind);
            for (ReadingMap::Text& picture : pictures) picture.weight = std::min(picture.weight, kBehind * kPicture);
            QRectF shown;
            QRectF* outer = std::exchange(shownByPopUp, &shown);
            CollectBelow(item, clip, weight);
            shownByPopUp = outer;
            if (!shown.isEmpty()) subjects.push_back({shown, ReadingMap::kSubject});
            return;
        }
        CollectBelow(item, clip, weight);
    }

    void CollectBelow(QQuickItem& item, QRectF clip, double weight) {
        if (item.clip()) clip &= item.mapRectToItem(&root, item.boundingRect());
        if (clip.isEmpty()) return;
        // A button is read as well, by its picture when it has no words.
        const auto* text = qobject_cast<QQuickText*>(&item);
        const bool button = qobject_cast<engine::Button*>(&item) != nullptr;
        // A bar of its own is read along its length; one on a card or a row is a part of what it is on.
        const bool bar = qobject_cast<engine::Slider*>(&item) && buttonsAbove == 0;
        if ((text && !text->text().isEmpty()) || button || bar) {
            const QRectF whole = item.mapRectToItem(&root, WordsOf(item));
            if (const QRectF shown = whole & clip; Legible(shown, whole)) Add(texts, shown, weight, !text, bar);
        } else if (const auto* picture = qobject_cast<engine::Picture*>(&item)) {
            const QRectF shown = item.mapRectToItem(&root, item.boundingRect()) & clip;
            if (!shown.isEmpty() && ShowsSomething(*picture, shown, root.boundingRect())) {
                // One tinted dark, as a student not met yet, shows little more than its outline.
                const double lightness = picture->Color().valueF();
                const double area = shown.width() * shown.height();
                Add(pictures, shown, weight * kPicture * lightness * std::min(area / kTileArea, 1.0));
            }
        }
        buttonsAbove += button ? 1 : 0;
        for (QQuickItem* child : item.childItems()) Collect(*child, clip, weight);
        buttonsAbove -= button ? 1 : 0;
    }

    void Add(std::vector<ReadingMap::Text>& shown, const QRectF& place, double weight, bool control = false,
             bool bar = false) {
        shown.push_back({place, weight, control, bar});
        if (shownByPopUp && !BehindAll(place, root.boundingRect())) *shownByPopUp |= place;
    }
};

}  // namespace

ReadingMap ReadingMap::Of(QQuickItem& root, const QQuickItem* front, const std::vector<const QQuickItem*>& skipped) {
    ReadingMap map;
    Walk walk{root, front, skipped, map.texts, map.pictures, map.subjects};
    walk.Collect(root, root.boundingRect(), front ? kBehind : 1);
    std::ranges::copy(walk.kept, std::back_inserter(map.subjects));
    return map;
}

namespace {

bool IsControlWithin(const ReadingMap::Text& text, QSizeF size) {
    const bool inFront = text.weight >= 1;
    const bool fits = (text.bar || text.place.width() <= size.width()) && text.place.height() <= size.height();
    return text.control && inFront && fits;
}

}  // namespace

std::vector<QRectF> ReadingMap::ControlsWithin(QSizeF size) const {
    std::vector<QRectF> controls;
    for (const Text& text : texts) {
        if (IsControlWithin(text, size)) controls.push_back(text.place);
    }
    return controls;
}

double ReadingMap::Cost(const QRectF& place, const QRectF& stage, double enough) const {
    return Cost(std::span(&place, 1), stage, enough);
}

double ReadingMap::Cost(std::span<const QRectF> parts, const QRectF& stage, double enough) const {
    double cost = 0;
    for (const QRectF& place : parts) {
        if (!stage.contains(place)) cost += kBlocked;
        for (const QRectF& clear : keepClear) {
            if (place.intersects(clear)) cost += kBlocked;
        }
    }
    for (const auto* shown : {&texts, &pictures, &subjects}) {
        for (const Text& text : *shown) {
            if (cost > enough) return cost;
            double share = 0;
            for (const QRectF& place : parts) {
                const QRectF hidden = place & text.place;
                if (!hidden.isEmpty()) share += hidden.width() * hidden.height();
            }
            if (share == 0) continue;
            share /= text.place.width() * text.place.height();
            cost += text.weight * share;
            // Of what the line speaks of, it hides no more than a sliver while it can.
            if (shown == &subjects && share > kSliver) cost += text.weight;
            if (shown == &texts && share > kSliver && IsControlWithin(text, parts.front().size())) {
                cost += controlWeight;
            }
        }
    }
    return cost;
}

std::size_t LeastCovering(const ReadingMap& map, const QRectF& stage, const std::vector<Candidate>& candidates) {
    // A place must hide a tenth of a text less to be preferred to an earlier one, so that the choice holds still.
    constexpr double kMargin = 0.1;
    std::size_t best = 0;
    double bestCost = std::numeric_limits<double>::infinity();
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const auto& [place, handicap, above] = candidates[index];
        const std::array<QRectF, 2> parts{place, above};
        const double cost =
            map.Cost(std::span(parts).first(above.isEmpty() ? 1 : 2), stage, bestCost - handicap) + handicap;
        if (cost < bestCost - kMargin) {
            best = index;
            bestCost = cost;
        }
    }
    return best;
}

QRectF DrawnAbove(QQuickItem& item) {
    QRectF above;
    CollectAbove(item, item, above);
    return above;
}

std::vector<Candidate> BoxPlaces(QSizeF size, const QRectF& area, double handicap) {
    constexpr qreal kStepDown = 20;
    constexpr qreal kStepAcross = 80;
    std::vector<Candidate> places;
    std::vector<qreal> across{area.center().x() - size.width() / 2};
    for (qreal x = area.left(); x <= area.right() - size.width(); x += kStepAcross) across.push_back(x);
    across.push_back(area.right() - size.width());
    for (qreal y = area.top(); y <= area.bottom() - size.height(); y += kStepDown) {
        for (const qreal x : across) places.push_back({{QPointF(x, y), size}, handicap});
    }
    return places;
}

}  // namespace progression
