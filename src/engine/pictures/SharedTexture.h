#pragma once

#include <QImage>
#include <QSGTexture>
#include <memory>
#include <vector>

class QQuickWindow;

namespace engine {

/// One texture for all items that show `image`; it goes with the last of them. With `halvings` it is drawn smaller
/// through them, else without levels. Only for the scene graph's thread.
std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow& window, const QImage& image,
                                          const std::vector<QImage>& halvings = {});

}  // namespace engine
