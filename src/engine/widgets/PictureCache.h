#pragma once

#include <QImage>
#include <QSGTexture>
#include <memory>
#include <optional>

class QQuickWindow;

namespace engine {

/// The size of the key's file, read once. Empty for an unknown key or a damaged file.
QSize PictureSize(const QString& key);
/// The decoded picture of a key, kept while there is room: at full size, or halved as often as still leaves at least
/// `share` of each of its sides. Null for an unknown key or a damaged file.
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
/// Has what DecodedPicture would give decoded on another thread, from the end of this frame, when the items that it
/// made are laid out, so that the pictures of a new screen are decoded side by side, and what RoundedPicture and then
/// TintedPicture would make of it with `rounding` and `tint`. Only `item`'s last wish counts.
void PrefetchPicture(const void* item, const QString& key, double share, std::optional<Tint> tint = {},
                     std::optional<Rounding> rounding = {});
/// `image` with its colours changed; kept likewise.
QImage TintedPicture(const QImage& image, QRgb tint, bool greyed);
/// The part `source` of `image` at `size`, with rounded corners; kept likewise.
QImage RoundedPicture(const QImage& image, QRect source, QSize size, int radius);

/// One texture for all items that show `image`; it goes with the last of them. Only for the scene graph's thread.
std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow& window, const QImage& image);

}  // namespace engine
