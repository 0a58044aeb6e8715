#include "engine/widgets/PictureCache.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QThreadPool>
#include <array>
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
        Runtime::Current().OnMemoryPressure.Subscribe(&owner, [this] { GiveBack(); });
    }

    void StartDecoding();
    /// Every picture is decoded again when it is next shown; those that other threads decode still come in.
    void GiveBack() { byRecipe.clear(); }

    static constexpr qsizetype kBytes = 48 << 20;
    QCache<std::string, QImage> byRecipe{kBytes};
    std::map<std::filesystem::path, QSize> sizes;
    struct Wish {
        QString key;
        double share;
        std::optional<Tint> tint;
    };
    /// What each item last asked for in this frame, started together once the frame has laid its items out.
    std::map<const void*, Wish> wanted;
    /// A decoded picture, and the tints of it that were asked for with it.
    struct Made {
        QImage picture;
        std::vector<std::pair<Tint, QImage>> tinted;
    };
    struct Underway {
        std::future<Made> made;
        std::int64_t frame;
    };
    /// Pictures that other threads decode for this frame's polish, by recipe.
    std::map<std::string, Underway> decoding;
    QThreadPool decoders;
    QObject owner;
};

// A picture shown at a sixteenth of its sides is still decoded at a sixteenth.
constexpr int kMostHalvings = 4;

void Keep(const std::string& recipe, const QImage& image) {
    PerRun<KeptPictures>().byRecipe.insert(recipe, new QImage(image), image.sizeInBytes());
}

QImage Kept(const std::string& recipe, const std::function<QImage()>& make) {
    if (const QImage* kept = PerRun<KeptPictures>().byRecipe.object(recipe)) return *kept;
    const QImage image = make();
    Keep(recipe, image);
    return image;
}

std::string TintRecipe(const QImage& image, const Tint& tint) {
    return fmt::format("tinted {} {} {}", image.cacheKey(), tint.colour, tint.greyed);
}

/// Safe on any thread.
QImage Tinted(const QImage& image, const Tint& tint) {
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Each channel is scaled by the tint's; tables spare a division per channel of every pixel.
    std::array<std::array<quint32, 256>, 3> scaled{};
    for (int channel = 0; channel < 3; ++channel) {
        const int shift = 16 - 8 * channel;
        const quint32 factor = tint.colour >> shift & 255;
        for (quint32 value = 0; value < 256; ++value) scaled[channel][value] = value * factor / 255 << shift;
    }
    auto* pixel = reinterpret_cast<QRgb*>(tinted.bits());
    for (const QRgb* end = pixel + tinted.width() * tinted.height(); pixel != end; ++pixel) {
        const QRgb from = tint.greyed ? qGray(*pixel) * 0x010101u : *pixel;
        *pixel =
            (*pixel & 0xff000000) | scaled[0][from >> 16 & 255] | scaled[1][from >> 8 & 255] | scaled[2][from & 255];
    }
    return tinted;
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

void PrefetchPicture(const void* item, const QString& key, double share, std::optional<Tint> tint) {
    if (tint && tint->colour == qRgb(255, 255, 255) && !tint->greyed) tint.reset();
    PerRun<KeptPictures>().wanted[item] = {key, share, tint};
}

void KeptPictures::StartDecoding() {
    // A picture that was not asked for in the frame after it was wanted is no longer wanted at that size.
    std::erase_if(decoding, [](const auto& underway) {
        return underway.second.frame + 1 < Time::FrameCount() &&
               underway.second.made.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The items that show one picture in different tints share its decoding.
    std::map<std::string, std::pair<Decoding, std::vector<Tint>>> jobs;
    for (const auto& [item, wish] : std::exchange(wanted, {})) {
        const auto plan = Plan(wish.key, wish.share);
        // Looking a kept picture up keeps it longer, until its item is polished.
        if (!plan || byRecipe.object(plan->recipe) || decoding.contains(plan->recipe)) continue;
        auto& tints = jobs.try_emplace(plan->recipe, *plan, std::vector<Tint>()).first->second.second;
        if (wish.tint && std::ranges::find(tints, *wish.tint) == tints.end()) tints.push_back(*wish.tint);
    }
    for (auto& [recipe, job] : jobs) {
        auto task = std::make_shared<std::packaged_task<Made()>>([job = std::move(job)] {
            Made made{Decode(job.first), {}};
            if (made.picture.isNull()) return made;
            for (const Tint& tint : job.second) made.tinted.emplace_back(tint, Tinted(made.picture, tint));
            return made;
        });
        decoding.emplace(recipe, Underway{task->get_future(), Time::FrameCount()});
        decoders.start([task] { (*task)(); });
    }
}

QImage DecodedPicture(const QString& key, double share) {
    const auto plan = Plan(key, share);
    if (!plan) return {};
    return Kept(plan->recipe, [&] {
        auto started = PerRun<KeptPictures>().decoding.extract(plan->recipe);
        if (!started) {
            const QImage image = Decode(*plan);
            if (image.isNull()) spdlog::error("The picture {} cannot be read", plan->file.string());
            return image;
        }
        const auto made = started.mapped().made.get();
        if (made.picture.isNull()) spdlog::error("The picture {} cannot be read", plan->file.string());
        for (const auto& [tint, tinted] : made.tinted) Keep(TintRecipe(made.picture, tint), tinted);
        return made.picture;
    });
}

QImage TintedPicture(const QImage& image, QRgb tint, bool greyed) {
    if (tint == qRgb(255, 255, 255) && !greyed) return image;
    const Tint wanted{tint, greyed};
    return Kept(TintRecipe(image, wanted), [&] { return Tinted(image, wanted); });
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
