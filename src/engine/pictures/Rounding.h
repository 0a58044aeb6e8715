#pragma once

#include <QImage>

namespace engine {

/// How a picture is cut: the part `source` of it, at `size`, with corners of `radius`.
struct Rounding {
    QRect source;
    QSize size;
    int radius;
    bool operator==(const Rounding&) const = default;
};

/// The part of `image` that `rounding` names, at its size, with rounded corners. Safe on any thread.
QImage Rounded(const QImage& image, const Rounding& rounding);

}  // namespace engine
