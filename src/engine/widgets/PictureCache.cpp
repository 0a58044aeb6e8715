#include "engine/widgets/PictureCache.h"

#include <spdlog/spdlog.h>

#include <QQuickWindow>

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct DecodedPictures {
    static constexpr qsizetype kBytes = 48 << 20;
    QCache<std::pair<QString, bool>, QImage> byKey{kBytes};
};

QImage Decode(const QString& key, bool greyed) {
    const auto file = Assets::FileOf(AssetKind::Picture, key.toStdString());
    QImage image = file ? QImage(QString::fromStdString(*file)) : QImage();
    if (file && image.isNull()) spdlog::error("The picture {} cannot be read", file->string());
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (int y = 0; greyed && y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
        }
    }
    return image;
}

}  // namespace

QImage DecodedPicture(const QString& key, bool greyed) {
    auto& cache = PerRun<DecodedPictures>().byKey;
    if (const QImage* kept = cache.object({key, greyed})) return *kept;
    const QImage image = Decode(key, greyed);
    cache.insert({key, greyed}, new QImage(image), image.sizeInBytes());
    return image;
}

std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow& window, const QImage& image) {
    thread_local std::map<qint64, std::weak_ptr<QSGTexture>> textures;
    if (auto texture = textures[image.cacheKey()].lock()) return texture;
    std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
    const std::shared_ptr<QSGTexture> texture(window.createTextureFromImage(image, QQuickWindow::TextureHasMipmaps));
    textures[image.cacheKey()] = texture;
    return texture;
}

}  // namespace engine
