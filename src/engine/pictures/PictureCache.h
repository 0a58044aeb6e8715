#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <vector>

#include "engine/pictures/Halving.h"
#include "engine/pictures/Rounding.h"
#include "engine/pictures/Tinting.h"

namespace engine {

/// The size of the key's file, read once. Empty for an unknown key or a damaged file.
QSize PictureSize(const QString& key);
/// The decoded picture of a key, kept while there is room: at full size, or halved as often as still leaves at least
/// `share` of each of its sides; one that is not IsHalved is decoded at `share` of them where no halving fits. Null for
/// an unknown key or a damaged file.
QImage DecodedPicture(const QString& key, double share = 1);
/// The size of what DecodedPicture gives for the key and share, known before it is decoded. Empty for an unknown key.
QSize DecodedPictureSize(const QString& key, double share = 1);
/// Held while what PrefetchPicture asked for is still wanted.
using PictureWish = std::shared_ptr<const void>;
/// Has what DecodedPicture would give decoded on another thread, from now, with what RoundedPicture with `rounding` and
/// then TintedPicture with `tint` would make of it, and the Halvings of what is drawn: that, or the picture itself when
/// it is `drawnAsMade`. So the pictures of a new screen are decoded while the rest of it is still being made. A picture
/// whose wishes have all gone before a thread comes to it is not decoded; one that no item collects once it is made,
/// as when its item is hidden first, is kept like any other picture. What is made, or kept already, for a wish is held
/// until the frame after next for every item that shows it, whatever else comes into the room meanwhile.
[[nodiscard]] PictureWish PrefetchPicture(const QString& key, double share, std::optional<Tint> tint = {},
                                          bool drawnAsMade = true, std::optional<Rounding> rounding = {});
/// Returns once the decoding threads have done all that they were given: for a test that must know that they came to
/// what it asked for, and not only guess.
void AwaitPictureDecoders();
/// `image` with its colours changed (see Tinted); kept likewise.
QImage TintedPicture(const QImage& image, QRgb tint, bool greyed);
/// The part `source` of `image` at `size`, with rounded corners (see Rounded); kept likewise.
QImage RoundedPicture(const QImage& image, QRect source, QSize size, int radius);

/// What Halve gives of `image`, for a texture of it. Made on the decoding threads for what they decode and tint, and
/// kept likewise.
std::vector<QImage> Halvings(const QImage& image);

}  // namespace engine
