/*
 * Builds ready-made motions for Qt Quick items on top of MakeTween. Where a motion starts from an
 * item's present state, that state is read in the function that begins the tween, and the function
 * which that returns only applies a progress. Fades, scalings, turns and moves travel to a new
 * value and stay there. Punches and shakes are waves that return to rest, so they run with linear
 * easing and shape their own strength over time.
 */
#include <QtQuick/private/qquicktranslate_p.h>
#include <numbers>
#include <spdlog/spdlog.h>

#include "engine/tweens/Blend.h"
#include "engine/tweens/Tween.h"

namespace engine {
namespace {

using Apply = std::function<void(float)>;

// The number of half waves in a swing. It is whole, so that the sine is back at 0 when progress
// reaches 1: 0.5 s at a vibrato of 7 gives 3.5, rounded to 4. Very short swings still get 2, one
// to each side.
float Swings(float seconds, int vibrato) {
    return std::max(2.0f, std::round(seconds * static_cast<float>(vibrato)));
}

/// An uneven wave from -1 to 1 that is 0 at both ends. Shaking is decoration, so it leaves the game's chance alone.
float Jitter(float progress, float swings, bool fadeOut) {
    const float angle = progress * swings * std::numbers::pi_v<float>;
    // The weights add up to 1, which keeps the sum within -1 and 1. The second sine, twice as
    // fast, makes the peaks uneven.
    return (0.7f * std::sin(angle) + 0.3f * std::sin(2 * angle)) * (fadeOut ? 1 - progress : 1);
}

/// Adds `offset(progress)` to a property, which ends exactly where it began.
Tween Swing(QQuickItem* item, const char* property, float seconds, std::function<float(float)> offset) {
    const auto begin = [=]() -> Apply {
        // `start` is read when `begin` is called, not when Swing is. Only the pointer of
        // `property` is captured, so the name has to outlive the tween, as a literal does.
        return [=, start = item->property(property).toDouble()](float progress) {
            // The last step writes `start` itself, so no rounding error of the sine stays behind
            // to add up over many swings.
            item->setProperty(property, progress >= 1 ? start : start + offset(progress));
        };
    };
    return MakeTween(item, seconds, begin).SetEase(Ease::Linear);
}

Tween Punch(QQuickItem* item, const char* property, float amount, float seconds, int vibrato, float elasticity) {
    return Swing(item, property, seconds, [=](float progress) {
        const float wave = std::sin(progress * Swings(seconds, vibrato) * std::numbers::pi_v<float>);
        // Elasticity scales only the swings against `amount`. With an amount of 0.2, an elasticity
        // of 0.5 and 4 swings, the first peak at progress 0.125 is 0.2 * 0.875 = 0.175, and the
        // one back at 0.375 is 0.2 * 0.625 * -0.5 = -0.0625.
        return amount * (1 - progress) * (wave < 0 ? wave * elasticity : wave);
    });
}

}  // namespace

Tween TweenFloat(const QObject* target, float from, float to, float seconds, std::function<void(float)> apply) {
    return MakeTween(target, seconds,
                     [=]() -> Apply { return [=](float progress) { apply(std::lerp(from, to, progress)); }; });
}

Tween TweenProperty(QObject* target, const char* property, const QVariant& to, float seconds) {
    // The name is copied, as the caller's string may be gone by the time the tween begins.
    return MakeTween(target, seconds, [=, name = QByteArray(property)]() -> Apply {
        const QVariant from = target->property(name);
        if (!from.isValid()) spdlog::error("{} has no property {}", target->metaObject()->className(), name.data());
        return [=](float progress) { target->setProperty(name, Blend(from, to, progress)); };
    });
}

Tween Fade(QQuickItem* item, float opacity, float seconds) {
    return TweenProperty(item, "opacity", opacity, seconds);
}

Tween ScaleTo(QQuickItem* item, float scale, float seconds) {
    return TweenProperty(item, "scale", scale, seconds);
}

Tween RotateTo(QQuickItem* item, float degrees, float seconds) {
    return TweenProperty(item, "rotation", degrees, seconds);
}

Tween MoveTo(QQuickItem* item, QPointF position, float seconds) {
    return MakeTween(item, seconds, [=]() -> Apply {
        return [=, from = item->position()](float progress) { item->setPosition(from + (position - from) * progress); };
    });
}

Tween PunchScale(QQuickItem* item, float amount, float seconds, int vibrato, float elasticity) {
    return Punch(item, "scale", amount, seconds, vibrato, elasticity);
}

Tween PunchRotation(QQuickItem* item, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch(item, "rotation", degrees, seconds, vibrato, elasticity);
}

Tween ShakeRotation(QQuickItem* item, float seconds, float degrees, int vibrato, bool fadeOut) {
    return Swing(item, "rotation", seconds,
                 [=](float progress) { return degrees * Jitter(progress, Swings(seconds, vibrato), fadeOut); });
}

Tween ShakePosition(QQuickItem* item, float seconds, float strength, int vibrato, bool fadeOut) {
    if (!item) return {};
    // The shake moves a translation of its own instead of the item's x and y, so it can run while
    // MoveTo or an anchor sets the position. Found again by its name, one translation serves every
    // later shake of the item, which owns it.
    auto* offset = item->findChild<QQuickTranslate*>("shake", Qt::FindDirectChildrenOnly);
    if (!offset) {
        offset = new QQuickTranslate(item);
        offset->setObjectName("shake");
        offset->appendToItem(item);
    }
    const auto apply = [=, swings = Swings(seconds, vibrato)](float progress) {
        offset->setX(strength * Jitter(progress, swings, fadeOut));
        // Three more half waves than x, so that the two drift apart and the item does not just
        // slide along a diagonal. The sum is still whole, so y also ends at rest.
        offset->setY(strength * Jitter(progress, swings + 3, fadeOut));
    };
    return TweenFloat(item, 0, 1, seconds, apply).SetEase(Ease::Linear);
}

}  // namespace engine
