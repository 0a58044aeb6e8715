#include "engine/widgets/PictureCache.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct KeptPictures {
    static constexpr qsizetype kBytes = 48 << 20;
    QCache<std::string, QImage> byRecipe{kBytes};
    std::map<std::filesystem::path, QSize> sizes;
};

// A picture shown at a sixteenth of its sides is still decoded at a sixteenth.
constexpr int kMostHalvings = 4;

QImage Kept(const std::string& recipe, const std::function<QImage()>& make) {
    auto& cache = PerRun<KeptPictures>().byRecipe;
    if (const QImage* kept = cache.object(recipe)) return *kept;
    const QImage image = make();
    cache.insert(recipe, new QImage(image), image.sizeInBytes());
    return image;
}

}  // namespace

QSize PictureSize(const QString& key) {
    const auto file = Assets::FileOf(AssetKind::Picture, key.toStdString());
    if (!file) return {};
    auto& sizes = PerRun<KeptPictures>().sizes;
    const auto known = sizes.find(*file);
    return known != sizes.end() ? known->second : sizes[*file] = QImageReader(QString::fromStdString(*file)).size();
}

QImage DecodedPicture(const QString& key, double share) {
    const auto file = Assets::FileOf(AssetKind::Picture, key.toStdString());
    if (!file) return {};
    const QSize whole = PictureSize(key);
    int halvings = 0;
    while (halvings < kMostHalvings && share * (2 << halvings) <= 1 && whole.width() >> (halvings + 1) > 0 &&
           whole.height() >> (halvings + 1) > 0) {
        ++halvings;
    }
    return Kept(fmt::format("{} /{}", file->string(), 1 << halvings), [&] {
        QImageReader reader(QString::fromStdString(*file));
        if (halvings > 0) reader.setScaledSize(whole / (1 << halvings));
        const QImage image = reader.read();
        if (image.isNull()) spdlog::error("The picture {} cannot be read", file->string());
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
    });
}

QImage TintedPicture(const QImage& image, QRgb tint, bool greyed) {
    if (tint == qRgb(255, 255, 255) && !greyed) return image;
    return Kept(fmt::format("tinted {} {} {}", image.cacheKey(), tint, greyed), [&] {
        QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        auto* pixel = reinterpret_cast<QRgb*>(tinted.bits());
        for (const QRgb* end = pixel + tinted.width() * tinted.height(); pixel != end; ++pixel) {
            const QRgb from = greyed ? qGray(*pixel) * 0x010101u : *pixel;
            const auto channel = [&](int shift) {
                return (from >> shift & 255) * (tint >> shift & 255) / 255 << shift;
            };
            *pixel = (*pixel & 0xff000000) | channel(16) | channel(8) | channel(0);
        }
        return tinted;
    });
}

QImage RoundedPicture(const QImage& image, QRect source, QSize size, int radius) {
    const auto recipe = fmt::format("rounded {} {} {} {} {} {} {} {}", image.cacheKey(), source.x(), source.y(),
                                    source.width(), source.height(), size.width(), size.height(), radius);
    return Kept(recipe, [&] {
        QImage rounded(size, QImage::Format_ARGB32_Premultiplied);
        rounded.fill(Qt::transparent);
        QPainter painter(&rounded);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(image.copy(source).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        painter.drawRoundedRect(rounded.rect(), radius, radius);
        painter.end();
        return rounded;
    });
}

std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow& window, const QImage& image) {
    thread_local std::map<qint64, std::weak_ptr<QSGTexture>> textures;
    if (auto texture = textures[image.cacheKey()].lock()) return texture;
    std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
    const std::shared_ptr<QSGTexture> texture(window.createTextureFromImage(image));
    textures[image.cacheKey()] = texture;
    return texture;
}

}  // namespace engine
