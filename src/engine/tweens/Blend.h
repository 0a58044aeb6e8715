#pragma once

#include <QVariant>

namespace engine {

/// The value `share` of the way between two numbers, points, 3D vectors or colours, in the type of `from`.
/// Anything else changes over at the end.
QVariant Blend(const QVariant& from, const QVariant& to, float share);

}  // namespace engine
