#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/routines/Routine.h"
#include "engine/tweens/Tween.h"

class QQuickFlickable;

namespace engine {
class Label;
}

namespace tools {

struct LoadedAsset;

struct UIUtilities {
    /// The key under which a `Picture` shows the asset; empty for an asset of another kind.
    static std::string CastToSprite(const LoadedAsset& asset);
    /// The asset's pixels; null for an asset that is not a picture.
    static QImage CastToTexture(const LoadedAsset& asset);

    /// With X, V and I only, and IV as the one subtraction: 9 is "VIIII". Empty below 1.
    static std::string GetRomanNumeral(int arabic);
    /// "1.50 KB". The next unit is taken above 512 of the last.
    static std::string FormatBytes(std::uint64_t bytes);

    /// Downloads a picture. A failure is logged.
    static engine::Routine FetchTexture(std::string address, std::function<void(const QImage&)> onLoaded,
                                        std::function<void()> onFailed = {});

    /// Scrolls so that the target's top left corner is at that of the view. `clamp` keeps the view within its content.
    static void SnapTo(QQuickFlickable* scrollView, const QQuickItem* target, float duration = 0, bool clamp = false);
    /// The same for a point of the content.
    static void SnapTo(QQuickFlickable* scrollView, QPointF target, float duration, bool clamp);
};

struct TextExtensions {
    /// Counts the label from one number to the other, with group separators.
    static engine::Tween TweenNumber(engine::Label* label, int from, int to, float seconds);
};

}  // namespace tools
