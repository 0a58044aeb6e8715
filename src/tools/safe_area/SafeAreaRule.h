#pragma once

#include <QRectF>
#include <QSizeF>

#include "protocol/json/Json.h"

namespace tools {

/// How much of the screen's inset an edge honours.
NAMED_ENUM(SafePaddingOption, Safe = 0, SafeBalanced = 1, Zero = 2)

enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4
};

/// The packaged choices for each edge.
struct SafeAreaSettings {
    SafePaddingOption leftSource = SafePaddingOption::Safe;
    SafePaddingOption rightSource = SafePaddingOption::Safe;
    SafePaddingOption topSource = SafePaddingOption::Safe;
    SafePaddingOption bottomSource = SafePaddingOption::Safe;
    bool landscapeSwitchOnRotation = false;
    bool portraitSwitchOnRotation = false;
};
BOOST_DESCRIBE_STRUCT(SafeAreaSettings, (),
                      (leftSource, rightSource, topSource, bottomSource, landscapeSwitchOnRotation,
                       portraitSwitchOnRotation))

/// The options in force for one component. Its rectangles have their origin at the lower-left corner of the screen.
class SafeAreaRule {
public:
    explicit SafeAreaRule(const SafeAreaSettings& settings = {});

    /// Swaps edges as the settings ask for this orientation; other orientations keep the options as they were.
    void Rotate(DeviceOrientation orientation);
    QRectF Apply(QSizeF screen, QRectF safeArea) const;

private:
    SafeAreaSettings _settings;
    SafePaddingOption _left;
    SafePaddingOption _right;
    SafePaddingOption _top;  // Governs the lower edge, and `_bottom` the upper one.
    SafePaddingOption _bottom;
    double _paddingMultiplier = 1;
};

/// The move that brings a panel into the area. One that sticks out at both sides is aligned to the lesser edge.
QPointF MoveInside(const QRectF& panel, const QRectF& area);

}  // namespace tools
