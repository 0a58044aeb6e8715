#include "engine/pictures/Halving.h"

#include "engine/pictures/PicturePages.h"

namespace engine {
namespace {

// Backdrops are never shown much smaller than they are, and are cheaper to draw without halvings.
constexpr int kWidestHalved = 1280;

}  // namespace

bool IsHalved(QSize size) {
    return size.width() <= kWidestHalved && std::max(size.width(), size.height()) > 1;
}

QSize HalvingSize(QSize size, int level) {
    return {std::max(1, size.width() >> level), std::max(1, size.height() >> level)};
}

std::vector<QImage> Halve(const QImage& image) {
    std::vector<QImage> halvings;
    if (!IsHalved(image.size())) return halvings;
    // Premultiplied, so that a transparent pixel lends its neighbours no colour.
    QImage above = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int level = 1; std::max(above.width(), above.height()) > 1; ++level) {
        QImage halving(HalvingSize(image.size(), level), QImage::Format_ARGB32_Premultiplied);
        const int lastX = above.width() - 1;
        for (int y = 0; y < halving.height(); ++y) {
            const auto* top = reinterpret_cast<const QRgb*>(above.constScanLine(std::min(2 * y, above.height() - 1)));
            const auto* bottom =
                reinterpret_cast<const QRgb*>(above.constScanLine(std::min(2 * y + 1, above.height() - 1)));
            auto* out = reinterpret_cast<QRgb*>(halving.scanLine(y));
            for (int x = 0; x < halving.width(); ++x) {
                const int left = std::min(2 * x, lastX);
                const int right = std::min(2 * x + 1, lastX);
                // Two channels at a time, each in 16 bits, so that four of them add up without spilling over.
                const auto sum = [&](quint32 mask, int shift) {
                    return ((top[left] >> shift & mask) + (top[right] >> shift & mask) +
                            (bottom[left] >> shift & mask) + (bottom[right] >> shift & mask) + 0x00020002u) >>
                               2 &
                           mask;
                };
                out[x] = sum(0x00ff00ffu, 0) | sum(0x00ff00ffu, 8) << 8;
            }
        }
        halvings.push_back(halving);
        above = halving;
    }
    // Opaque pictures stay opaque, so that they are drawn without blending.
    if (!image.hasAlphaChannel()) {
        for (QImage& halving : halvings) halving.reinterpretAsFormat(QImage::Format_RGB32);
    }
    for (QImage& halving : halvings) halving = OwnPages(halving);
    return halvings;
}

}  // namespace engine
