#pragma once

#include <QRectF>
#include <limits>
#include <span>
#include <vector>

class QQuickItem;

namespace progression {

/// What a screen gives the player to read and to look at, so that the tutorial can put its line and its hand where
/// they hide the least of it, and never over what they point at.
struct ReadingMap {
    struct Text {
        QRectF place;
        /// What hiding all of it costs.
        double weight = 1;
        /// A button, which the player takes in at a glance, and misses whole when a line hides part of it.
        bool control = false;
        /// A bar, read along its length: a place that cuts across it leaves its count without its measure.
        bool bar = false;
    };

    /// The texts on show, on the stage.
    std::vector<Text> texts;
    /// The pictures on show, which cost less to hide than words.
    std::vector<Text> pictures;
    /// What must stay in sight at any cost: the marked controls and the hands that point at them.
    std::vector<QRectF> keepClear;
    /// What a line speaks of beyond what it marks: the content of a pop-up laid over its screen, what a box names
    /// without pointing at it, and what a screen in sight keeps in sight whatever the line says. Hiding all of one
    /// costs as much as many texts, and hiding part of it that share.
    std::vector<Text> subjects;

    /// What hiding more than a sliver of a button of the screen in front costs beyond its share, where the place
    /// could hide the whole button: a tab, a counter or an "i" is taken in at a glance, and missed whole.
    double controlWeight = 0;

    /// The buttons of the screen in front that a place of `size` could hide whole, and the bars it could cut across.
    std::vector<QRectF> ControlsWithin(QSizeF size) const;

    /// What hiding all of a subject costs, in texts.
    static constexpr double kSubject = 30;
    /// The share of a subject that a line may hide where every other place would hide more of what there is to read;
    /// hiding more of it costs as much again as hiding all of it.
    static constexpr double kSliver = 0.1;

    /// The texts and pictures below `root` that can be seen, in `root`'s coordinates and clipped as they are drawn,
    /// leaving out those below `skipped`. Those of `front`, the screen that the player is looking at, count in full;
    /// the rest, which it may hide, count a little. What a pop-up laid over its screen shows is also a subject, and so
    /// is what a screen that is not hidden keeps in sight.
    static ReadingMap Of(QQuickItem& root, const QQuickItem* front, const std::vector<const QQuickItem*>& skipped);

    /// How much `place` hides, in texts: a text half covered counts a half, a picture less. Covering what must stay
    /// clear, or leaving `stage`, costs more than any number of texts. It stops counting once the cost is beyond
    /// `enough`.
    double Cost(const QRectF& place, const QRectF& stage,
                double enough = std::numeric_limits<double>::infinity()) const;
    /// The same for something drawn in several parts that do not overlap, as a plate and what stands above it: what
    /// they hide together.
    double Cost(std::span<const QRectF> parts, const QRectF& stage,
                double enough = std::numeric_limits<double>::infinity()) const;
};

/// A place to weigh, and what it costs beyond what it hides, for being a lesser form.
struct Candidate {
    QRectF place;
    double handicap = 0;
    /// What stands out above `place` where it is drawn, as a speaker over the plate; empty when nothing does.
    QRectF above;
};

/// What the children of `item` draw above its top edge, in its own coordinates: a speaker and a name standing out of
/// a plate. Empty when nothing stands out.
QRectF DrawnAbove(QQuickItem& item);

/// The index of the candidate that costs least; between candidates of about the same cost, the first.
std::size_t LeastCovering(const ReadingMap& map, const QRectF& stage, const std::vector<Candidate>& candidates);

/// The places where a box of `size` can stand inside `area`: on a grid of heights, at the middle and at either side.
std::vector<Candidate> BoxPlaces(QSizeF size, const QRectF& area, double handicap = 0);

}  // namespace progression
