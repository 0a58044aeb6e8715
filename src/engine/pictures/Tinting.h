#pragma once

#include <QImage>

namespace engine {

/// A change of a picture's colours: each channel scaled by the colour's, after greying when `greyed`.
struct Tint {
    QRgb colour;
    bool greyed;
    bool operator==(const Tint&) const = default;
};

/// `image` with its colours changed, premultiplied. Safe on any thread.
QImage Tinted(const QImage& image, const Tint& tint);

}  // namespace engine
