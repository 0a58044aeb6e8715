/*
 * Computes the rectangle to use from the screen, its safe area and an option for each edge. Rotate
 * first selects the options for the orientation, then Apply treats width and height separately
 * through SafeSpan. MoveInside is independent of the options and gives only the shift a panel
 * needs.
 */
#include "tools/safe_area/SafeAreaRule.h"

#include <algorithm>

namespace tools {
namespace {

struct Span {
    double start;
    double length;
};

// Low is the left or lower edge, high the right or upper one. With a screen of 1000 and a safe
// span from 40 to 980, low Safe and high Zero give start 40 and length 960, which reaches the
// screen's end.
Span SafeSpan(Span safe, double screen, double inset, SafePaddingOption low, SafePaddingOption high) {
    using enum SafePaddingOption;
    Span result = safe;
    if (low == Zero) {
        result.start = 0;
    } else if (low == SafeBalanced) {
        result.start = std::max(safe.start, inset);
    }
    if (high == Zero) {
        result.length = screen - result.start;
    } else if (high == Safe) {
        // Unless it is halved, the inset is what both sides lose together, so this equals the safe
        // length.
        result.length = screen - inset;
    } else if (safe.start > inset) {
        result.length = screen - safe.start;
    }
    return result;
}

double ShiftInside(double low, double high, double areaLow, double areaHigh) {
    // The low side is tested first and so wins when both stick out. Against an area from 0 to 100,
    // a panel from 90 to 120 moves by -20 and one from -10 to 20 by 10.
    return low < areaLow ? areaLow - low : std::min(areaHigh - high, 0.0);
}

}  // namespace

SafeAreaRule::SafeAreaRule(const SafeAreaSettings& settings)
    : _settings(settings),
      _left(settings.leftSource),
      _right(settings.rightSource),
      _top(settings.topSource),
      _bottom(settings.bottomSource) {}

void SafeAreaRule::Rotate(DeviceOrientation orientation) {
    using enum DeviceOrientation;
    if (_settings.landscapeSwitchOnRotation && (orientation == LandscapeLeft || orientation == LandscapeRight)) {
        const bool swapped = orientation == LandscapeRight;
        _left = swapped ? _settings.rightSource : _settings.leftSource;
        _right = swapped ? _settings.leftSource : _settings.rightSource;
        // Half of the combined inset is the average of the two sides: 132 left and 132 right give
        // 132 instead of 264.
        _paddingMultiplier = swapped ? 0.5 : 1;
    }
    if (_settings.portraitSwitchOnRotation && (orientation == Portrait || orientation == PortraitUpsideDown)) {
        // The member for the bottom governs the upper edge, so in Portrait the top setting applies
        // there.
        const bool swapped = orientation == Portrait;
        _top = swapped ? _settings.bottomSource : _settings.topSource;
        _bottom = swapped ? _settings.topSource : _settings.bottomSource;
    }
}

QRectF SafeAreaRule::Apply(QSizeF screen, QRectF safeArea) const {
    const Span across = SafeSpan({safeArea.x(), safeArea.width()}, screen.width(),
                                 (screen.width() - safeArea.width()) * _paddingMultiplier, _left, _right);
    // The multiplier affects only the horizontal inset; the vertical one is always taken whole.
    const Span up = SafeSpan({safeArea.y(), safeArea.height()}, screen.height(), screen.height() - safeArea.height(),
                             _top, _bottom);
    return {across.start, up.start, across.length, up.length};
}

QPointF MoveInside(const QRectF& panel, const QRectF& area) {
    return {ShiftInside(panel.left(), panel.right(), area.left(), area.right()),
            ShiftInside(panel.top(), panel.bottom(), area.top(), area.bottom())};
}

}  // namespace tools
