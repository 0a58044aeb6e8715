/*
 * Fills the item with one colour, then erases a rounded rectangle around each opening, repainting
 * when the openings change.
 */
#include "progression/tutorial/SpotlightShade.h"

#include <QPainter>

namespace progression {

namespace {

// Painted this much smaller than it is shown, which is cheap and blurs the edges.
constexpr qreal kShadeCoarseness = 6;
constexpr qreal kOpeningMargin = 12;
constexpr qreal kOpeningRadius = 28;

}  // namespace

void SpotlightShade::SetOpenings(std::vector<QRectF> openings) {
    if (openings == _openings) return;
    _openings = std::move(openings);
    update();
}

void SpotlightShade::paint(QPainter* painter) {
    painter->fillRect(boundingRect(), _color);
    painter->setRenderHint(QPainter::Antialiasing);
    // From here on, drawing erases by the brush's opacity, not its colour, so the wash has to be
    // filled first.
    painter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    for (const QRectF& opening : _openings) {
        // The margin is added on every side: a 100 by 40 opening is cut as 124 by 64.
        painter->drawRoundedRect(opening + (QMarginsF() + kOpeningMargin), kOpeningRadius, kOpeningRadius);
    }
}

void SpotlightShade::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    // A 1920 by 1080 item gets a 320 by 180 texture.
    setTextureSize((now.size() / kShadeCoarseness).toSize());
}

}  // namespace progression
