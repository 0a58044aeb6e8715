#include "engine/pictures/Rounding.h"

#include <QPainter>

#include "engine/pictures/PicturePages.h"

namespace engine {

QImage Rounded(const QImage& image, const Rounding& rounding) {
    QImage rounded(rounding.size, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A plain rectangle, as a button's, is a single opaque pixel: filled with its colour, it comes out the same without
    // a scaled copy to paint from.
    const QRect& source = rounding.source;
    const bool onePixel = source.size() == QSize(1, 1) && image.rect().contains(source.topLeft());
    if (const QRgb pixel = onePixel ? image.pixel(source.topLeft()) : 0; qAlpha(pixel) == 255) {
        painter.setBrush(QColor(pixel));
    } else {
        painter.setBrush(image.copy(source).scaled(rounding.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.drawRoundedRect(rounded.rect(), rounding.radius, rounding.radius);
    painter.end();
    return OwnPages(rounded);
}

}  // namespace engine
