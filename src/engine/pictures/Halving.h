#pragma once

#include <QImage>
#include <vector>

namespace engine {

/// Whether pictures of `size` are drawn smaller through halvings. Backdrops, which are never shown much smaller than
/// they are, and single pixels are not.
bool IsHalved(QSize size);
/// The size of the `level`th halving, from 1, of a picture of `size`.
QSize HalvingSize(QSize size, int level);
/// The smaller levels of a texture of `image`, for drawing it smaller than it is: each half the one before, averaging
/// the four pixels that it covers, at least a pixel across, down to one pixel. Empty for a picture that is not
/// IsHalved. Safe on any thread.
std::vector<QImage> Halve(const QImage& image);

}  // namespace engine
