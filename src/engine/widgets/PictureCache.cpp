#include "engine/widgets/PictureCache.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QThreadPool>
#include <future>
#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Each thread that decodes keeps some memory of its own, so a few do.
constexpr int kDecoders = 3;

struct KeptPictures {
    KeptPictures() {
        decoders.setMaxThreadCount(kDecoders);
        Runtime::Current().OnFrameEnd.Subscribe(&owner, [this] { StartDecoding(); });
    }

    void StartDecoding();

    static constexpr qsizetype kBytes = 48 << 20;
    QCache<std::string, QImage> byRecipe{kBytes};
    std::map<std::filesystem::path, QSize> sizes;
    /// What each item last asked for in this frame, started together once the frame has laid its items out.
    std::map<const void*, std::pair<QString, double>> wanted;
    struct Underway {
        std::future<QImage> picture;
        std::int64_t frame;
    };
    /// Pictures that other threads decode for this frame's polish, by recipe.
    std::map<std::string, Underway> decoding;
    QThreadPool decoders;
    QObject owner;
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

/// What to decode of a picture, and at what size.
struct Decoding {
    std::filesystem::path file;
    QSize size;  // Invalid for the whole picture.
    std::string recipe;
};

std::optional<Decoding> Plan(const QString& key, double share) {
    const auto file = Assets::FileOf(AssetKind::Picture, key.toStdString());
    if (!file) return std::nullopt;
    const QSize whole = PictureSize(key);
    int halvings = 0;
    while (halvings < kMostHalvings && share * (2 << halvings) <= 1 && whole.width() >> (halvings + 1) > 0 &&
           whole.height() >> (halvings + 1) > 0) {
        ++halvings;
    }
    return Decoding{*file, halvings > 0 ? whole / (1 << halvings) : QSize(),
                    fmt::format("{} /{}", file->string(), 1 << halvings)};
}

/// Safe on any thread. Null for a damaged file.
QImage Decode(const Decoding& plan) {
    QImageReader reader(QString::fromStdString(plan.file));
    if (plan.size.isValid()) reader.setScaledSize(plan.size);
    const QImage image = reader.read();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

}  // namespace

QSize PictureSize(const QString& key) {
    const auto file = Assets::FileOf(AssetKind::Picture, key.toStdString());
    if (!file) return {};
    auto& sizes = PerRun<KeptPictures>().sizes;
    const auto known = sizes.find(*file);
    return known != sizes.end() ? known->second : sizes[*file] = QImageReader(QString::fromStdString(*file)).size();
}

void PrefetchPicture(const void* item, const QString& key, double share) {
    PerRun<KeptPictures>().wanted[item] = {key, share};
}

void KeptPictures::StartDecoding() {
    // A picture that was not asked for in the frame after it was wanted is no longer wanted at that size.
    std::erase_if(decoding, [](const auto& underway) {
        return underway.second.frame + 1 < Time::FrameCount() &&
               underway.second.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    for (const auto& [item, picture] : std::exchange(wanted, {})) {
        const auto plan = Plan(picture.first, picture.second);
        // Looking a kept picture up keeps it longer, until its item is polished.
        if (!plan || byRecipe.object(plan->recipe) || decoding.contains(plan->recipe)) continue;
        auto task = std::make_shared<std::packaged_task<QImage()>>([plan = *plan] { return Decode(plan); });
        decoding.emplace(plan->recipe, Underway{task->get_future(), Time::FrameCount()});
        decoders.start([task] { (*task)(); });
    }
}

QImage DecodedPicture(const QString& key, double share) {
    const auto plan = Plan(key, share);
    if (!plan) return {};
    return Kept(plan->recipe, [&] {
        auto& decoding = PerRun<KeptPictures>().decoding;
        auto started = decoding.extract(plan->recipe);
        const QImage image = started ? started.mapped().picture.get() : Decode(*plan);
        if (image.isNull()) spdlog::error("The picture {} cannot be read", plan->file.string());
        return image;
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
