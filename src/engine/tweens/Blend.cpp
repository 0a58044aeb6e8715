/*
 * Mixes two variants by a share, choosing the arithmetic by the type of `from`.
 */
#include "engine/tweens/Blend.h"

#include <QColor>
#include <QPointF>
#include <QVector3D>
#include <cmath>

namespace engine {

QVariant Blend(const QVariant& from, const QVariant& to, float share) {
    switch (from.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        // The share is not limited to 0 to 1: from 10 to 20, a share of 1.2 gives 22, which lets
        // easing curves overshoot.
        case QMetaType::Int: return std::lerp(from.toDouble(), to.toDouble(), static_cast<double>(share));
        case QMetaType::QPointF: return from.toPointF() + (to.toPointF() - from.toPointF()) * share;
        case QMetaType::QVector3D: return from.value<QVector3D>() * (1 - share) + to.value<QVector3D>() * share;
        case QMetaType::QColor: {
            const auto first = from.value<QColor>();
            const auto last = to.value<QColor>();
            // Colour channels are clamped, because QColor accepts only 0 to 1 here and an
            // overshooting share would leave that range.
            const auto mix = [share](float a, float b) { return std::clamp(std::lerp(a, b, share), 0.0f, 1.0f); };
            return QColor::fromRgbF(mix(first.redF(), last.redF()), mix(first.greenF(), last.greenF()),
                                    mix(first.blueF(), last.blueF()), mix(first.alphaF(), last.alphaF()));
        }
        default: return share < 1 ? from : to;
    }
}

}  // namespace engine
