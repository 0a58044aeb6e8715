#pragma once

#include <QImage>
#include <QSGTexture>
#include <memory>
#include <optional>
#include <vector>

class QQuickWindow;

namespace engine {

/// The size of the key's file, read once. Empty for an unknown key or a damaged file.
QSize PictureSize(const QString& key);
/// The decoded picture of a key, kept while there is room: at full size, or halved as often as still leaves at least
/// `share` of each of its sides; one that is not IsHalved is decoded at `share` of them where no halving fits. Null for
/// an unknown key or a damaged file.
QImage DecodedPicture(const QString& key, double share = 1);
/// A change of a picture's colours: each channel scaled by the colour's, after greying when `greyed`.
struct Tint {
    QRgb colour;
    bool greyed;
    bool operator==(const Tint&) const = default;
};

/// How RoundedPicture cuts a picture: the part `source` of it, at `size`, with corners of `radius`.
struct Rounding {
    QRect source;
    QSize size;
    int radius;
    bool operator==(const Rounding&) const = default;
};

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
/// `image` with its colours changed; kept likewise.
QImage TintedPicture(const QImage& image, QRgb tint, bool greyed);
/// The part `source` of `image` at `size`, with rounded corners; kept likewise.
QImage RoundedPicture(const QImage& image, QRect source, QSize size, int radius);

/// Whether pictures of `size` are drawn smaller through Halvings. Backdrops, which are never shown much smaller than
/// they are, and single pixels are not; what DecodedPicture gives of them is no larger than they show.
bool IsHalved(QSize size);
/// The smaller levels of a texture of `image`, for drawing it smaller than it is: each half the one before, at least a
/// pixel across, down to one pixel. Empty for a picture that is drawn without them, as a backdrop is. Made on the
/// decoding threads for what they decode and tint, and kept likewise.
std::vector<QImage> Halvings(const QImage& image);
/// The size of the `level`th of them, from 1, for a picture of `size`.
QSize HalvingSize(QSize size, int level);

/// One texture for all items that show `image`; it goes with the last of them. With `halvings` it is drawn smaller
/// through them, else without levels. Only for the scene graph's thread.
std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow& window, const QImage& image,
                                          const std::vector<QImage>& halvings = {});

}  // namespace engine
