#pragma once

#include <QCache>
#include <QImage>
#include <QSGTexture>
#include <memory>

class QQuickWindow;

namespace engine {

/// The decoded picture of a key, kept while there is room. Null for an unknown key or a damaged file.
QImage DecodedPicture(const QString& key, bool greyed);

/// One texture for all items that show `image`; it goes with the last of them. Only for the scene graph's thread.
std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow& window, const QImage& image);

}  // namespace engine
