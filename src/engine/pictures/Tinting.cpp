/*
 * Makes a recoloured copy of a picture, leaving the given one as it was. Other formats are first
 * brought to 32-bit premultiplied pixels, then each pixel is greyed if asked and its channels are
 * looked up in three tables made from the tint's colour. Alpha is carried over, and the colour's
 * own alpha plays no part.
 */
#include "engine/pictures/Tinting.h"

#include <QColorSpace>
#include <array>

#include "engine/pictures/PicturePages.h"

namespace engine {

QImage Tinted(const QImage& image, const Tint& tint) {
    const bool opaque = image.format() == QImage::Format_RGB32;
    const QImage source = opaque || image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Each channel is scaled by the tint's; tables spare a division per channel of every pixel.
    std::array<std::array<quint32, 256>, 3> scaled{};
    for (int channel = 0; channel < 3; ++channel) {
        // Red, green and blue sit at bits 16, 8 and 0.
        const int shift = 16 - 8 * channel;
        const quint32 factor = tint.colour >> shift & 255;
        // Entries are already shifted into place, so the loop only has to join them. With a red
        // factor of 128, value 200 gives 200 * 128 / 255 = 100, kept as 0x640000. No entry exceeds
        // its value, so premultiplied channels stay within their alpha.
        for (quint32 value = 0; value < 256; ++value) scaled[channel][value] = value * factor / 255 << shift;
    }
    // Written straight into its own pages, in one pass over the picture.
    QImage tinted = NewPicture(source.size(), QImage::Format_ARGB32_Premultiplied);
    if (tinted.isNull()) return tinted;
    // The result has an alpha channel, so pixels of an RGB32 picture get theirs set to full.
    const quint32 opaqueness = opaque ? 0xff000000 : 0;
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (const QRgb* end = from + source.width(); from != end; ++from, ++to) {
            const QRgb pixel = *from | opaqueness;
            // The multiplication copies the grey into all three channels: 0x40 becomes 0x404040.
            const QRgb grey = tint.greyed ? qGray(pixel) * 0x010101u : pixel;
            *to =
                (pixel & 0xff000000) | scaled[0][grey >> 16 & 255] | scaled[1][grey >> 8 & 255] | scaled[2][grey & 255];
        }
    }
    // NewPicture knows only size and format, so the rest is carried over here.
    tinted.setColorSpace(image.colorSpace());
    tinted.setDevicePixelRatio(image.devicePixelRatio());
    return tinted;
}

}  // namespace engine
