#include "engine/widgets/PictureCache.h"

#include <QCache>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QThreadPool>
#include <QtGui/private/qrhi_p.h>
#include <array>
#include <atomic>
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
// Backdrops are never shown much smaller than they are, and are cheaper to draw without halvings.
constexpr int kWidestHalved = 1280;

struct KeptPictures {
    KeptPictures() {
        decoders.setMaxThreadCount(kDecoders);
        Runtime::Current().OnFrameEnd.Subscribe(&owner, [this] { StartDecoding(); });
        Runtime::Current().OnMemoryPressure.Subscribe(&owner, [this] { GiveBack(); });
    }

    void StartDecoding();
    /// Every picture is decoded and halved again when it is next shown; those that other threads decode still come in.
    void GiveBack() {
        byRecipe.clear();
        halvings.clear();
    }

    // The halvings of a picture take a third of its bytes, and share the room. What the screens show is held by their
    // items on top of it, as are the device's copies on a CPU rasteriser, and what is decoded ahead fills it.
    static constexpr qsizetype kBytes = 36 << 20;
    QCache<std::string, QImage> byRecipe{kBytes / 4 * 3};
    QCache<qint64, std::vector<QImage>> halvings{kBytes / 4};
    /// By key: a picture looks its size up each time it is shown or resized.
    QHash<QString, QSize> sizes;
    struct Wish {
        QString key;
        double share;
        std::optional<Tint> tint;
        bool drawnAsMade;
        std::optional<Rounding> rounding;
    };
    /// What is made of a decoded picture beside it: cut to a rounding first, when there is one, then tinted.
    struct Finish {
        std::optional<Rounding> rounding;
        std::optional<Tint> tint;
        bool operator==(const Finish&) const = default;
    };
    /// What each item last asked for in this frame, started together once the frame has laid its items out.
    std::map<const void*, Wish> wanted;
    /// A decoded picture, what was made of it with it by recipe, and the halvings of those that are drawn.
    struct Made {
        QImage picture;
        std::vector<std::pair<std::string, QImage>> finished;
        std::vector<std::pair<QImage, std::vector<QImage>>> halved;
        /// Not decoded, as it was no longer wanted when a thread came to it.
        bool skipped = false;
    };
    struct Underway {
        std::future<Made> made;
        std::int64_t frame;
        /// Set once it is no longer wanted, for a thread that has not yet come to it.
        std::shared_ptr<std::atomic<bool>> unwanted = std::make_shared<std::atomic<bool>>(false);
    };
    /// Pictures that other threads decode for this frame's polish, by recipe.
    std::map<std::string, Underway> decoding;
    QThreadPool decoders;
    QObject owner;
};

// A picture shown at a sixteenth of its sides is still decoded at a sixteenth.
constexpr int kMostHalvings = 4;

/// Safe on any thread.
std::vector<QImage> Halve(const QImage& image) {
    std::vector<QImage> halvings;
    if (image.width() > kWidestHalved || std::max(image.width(), image.height()) < 2) return halvings;
    // Premultiplied, so that a transparent pixel lends its neighbours no colour.
    QImage above = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int level = 1; std::max(above.width(), above.height()) > 1; ++level) {
        QImage halving(HalvingSize(image.size(), level), QImage::Format_ARGB32_Premultiplied);
        const int lastX = above.width() - 1;
        for (int y = 0; y < halving.height(); ++y) {
            const auto* top = reinterpret_cast<const QRgb*>(above.constScanLine(std::min(2 * y, above.height() - 1)));
            const auto* bottom =
                reinterpret_cast<const QRgb*>(above.constScanLine(std::min(2 * y + 1, above.height() - 1)));
            auto* out = reinterpret_cast<QRgb*>(halving.scanLine(y));
            for (int x = 0; x < halving.width(); ++x) {
                const int left = std::min(2 * x, lastX);
                const int right = std::min(2 * x + 1, lastX);
                // Two channels at a time, each in 16 bits, so that four of them add up without spilling over.
                const auto sum = [&](quint32 mask, int shift) {
                    return ((top[left] >> shift & mask) + (top[right] >> shift & mask) +
                            (bottom[left] >> shift & mask) + (bottom[right] >> shift & mask) + 0x00020002u) >>
                               2 &
                           mask;
                };
                out[x] = sum(0x00ff00ffu, 0) | sum(0x00ff00ffu, 8) << 8;
            }
        }
        halvings.push_back(halving);
        above = halving;
    }
    // Opaque pictures stay opaque, so that they are drawn without blending.
    if (!image.hasAlphaChannel()) {
        for (QImage& halving : halvings) halving.reinterpretAsFormat(QImage::Format_RGB32);
    }
    return halvings;
}

void KeepHalvings(const QImage& image, const std::vector<QImage>& halvings) {
    qsizetype bytes = 0;
    for (const QImage& halving : halvings) bytes += halving.sizeInBytes();
    PerRun<KeptPictures>().halvings.insert(image.cacheKey(), new std::vector<QImage>(halvings), bytes);
}

void Keep(const std::string& recipe, const QImage& image) {
    PerRun<KeptPictures>().byRecipe.insert(recipe, new QImage(image), image.sizeInBytes());
}

/// Keeps what was made of a decoded picture beside it, and gives the picture.
QImage Collect(const KeptPictures::Made& made) {
    for (const auto& [recipe, finished] : made.finished) Keep(recipe, finished);
    for (const auto& [image, halvings] : made.halved) KeepHalvings(image, halvings);
    return made.picture;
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

std::string RoundingRecipe(const QImage& image, const Rounding& rounding) {
    const QRect& source = rounding.source;
    return fmt::format("rounded {} {} {} {} {} {} {} {}", image.cacheKey(), source.x(), source.y(), source.width(),
                       source.height(), rounding.size.width(), rounding.size.height(), rounding.radius);
}

/// Safe on any thread.
QImage Rounded(const QImage& image, const Rounding& rounding) {
    QImage rounded(rounding.size, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        image.copy(rounding.source).scaled(rounding.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawRoundedRect(rounded.rect(), rounding.radius, rounding.radius);
    painter.end();
    return rounded;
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
    auto& sizes = PerRun<KeptPictures>().sizes;
    if (const auto known = sizes.constFind(key); known != sizes.cend()) return *known;
    const auto file = Assets::FileOf(AssetKind::Picture, key.toStdString());
    return sizes[key] = file ? QImageReader(QString::fromStdString(*file)).size() : QSize();
}

QSize DecodedPictureSize(const QString& key, double share) {
    const auto plan = Plan(key, share);
    return !plan ? QSize() : plan->size.isValid() ? plan->size : PictureSize(key);
}

void PrefetchPicture(const void* item, const QString& key, double share, std::optional<Tint> tint, bool drawnAsMade,
                     std::optional<Rounding> rounding) {
    if (tint && tint->colour == qRgb(255, 255, 255) && !tint->greyed) tint.reset();
    PerRun<KeptPictures>().wanted[item] = {key, share, tint, drawnAsMade, rounding};
}

void KeptPictures::StartDecoding() {
    // A picture that was not asked for in the frame after it was wanted is kept like any other: its item may have
    // been hidden before it was laid out, and be shown again later. One that no thread has come to by then is not
    // decoded at all: a screen left before its pictures arrive would otherwise have the threads make all of them.
    for (auto underway = decoding.begin(); underway != decoding.end();) {
        if (underway->second.frame + 1 < Time::FrameCount()) underway->second.unwanted->store(true);
        if (underway->second.frame + 1 < Time::FrameCount() &&
            underway->second.made.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            if (Made made = underway->second.made.get(); !made.picture.isNull()) Keep(underway->first, Collect(made));
            underway = decoding.erase(underway);
        } else {
            ++underway;
        }
    }
    // The items that show one picture in different tints and roundings share its decoding.
    struct Job {
        Decoding plan;
        std::vector<Finish> finishes;
        bool halvesPicture = false;
    };
    std::map<std::string, Job> jobs;
    for (const auto& [item, wish] : std::exchange(wanted, {})) {
        const auto plan = Plan(wish.key, wish.share);
        // Looking a kept picture up keeps it longer, until its item is polished.
        if (!plan || byRecipe.object(plan->recipe)) continue;
        // Wished for again before a thread came to it: wanted after all.
        if (const auto underway = decoding.find(plan->recipe); underway != decoding.end()) {
            underway->second.frame = Time::FrameCount();
            underway->second.unwanted->store(false);
            continue;
        }
        Job& job = jobs.try_emplace(plan->recipe, Job{*plan}).first->second;
        const Finish finish{wish.rounding, wish.tint};
        if ((finish.rounding || finish.tint) && std::ranges::find(job.finishes, finish) == job.finishes.end()) {
            job.finishes.push_back(finish);
        }
        job.halvesPicture = job.halvesPicture || (wish.drawnAsMade && !wish.tint && !wish.rounding);
    }
    for (auto& [recipe, job] : jobs) {
        Underway underway{{}, Time::FrameCount()};
        auto task = std::make_shared<std::packaged_task<Made()>>([job = std::move(job), unwanted = underway.unwanted] {
            if (unwanted->load()) return Made{.skipped = true};
            Made made{Decode(job.plan), {}, {}};
            if (made.picture.isNull()) return made;
            if (job.halvesPicture) made.halved.emplace_back(made.picture, Halve(made.picture));
            for (const auto& [rounding, tint] : job.finishes) {
                QImage finished = made.picture;
                if (rounding) {
                    QImage rounded = Rounded(finished, *rounding);
                    made.finished.emplace_back(RoundingRecipe(finished, *rounding), rounded);
                    finished = std::move(rounded);
                }
                if (tint) {
                    QImage tinted = Tinted(finished, *tint);
                    made.finished.emplace_back(TintRecipe(finished, *tint), tinted);
                    finished = std::move(tinted);
                }
                made.halved.emplace_back(finished, Halve(finished));
            }
            return made;
        });
        underway.made = task->get_future();
        decoding.emplace(recipe, std::move(underway));
        decoders.start([task] { (*task)(); });
    }
}

QImage DecodedPicture(const QString& key, double share) {
    const auto plan = Plan(key, share);
    if (!plan) return {};
    return Kept(plan->recipe, [&] {
        auto& kept = PerRun<KeptPictures>();
        // What was wanted after the frame's decodings started, as by an item that its layout sizes, goes to the
        // decoding threads with the rest rather than being decoded here alone.
        if (!kept.wanted.empty() && !kept.decoding.contains(plan->recipe)) kept.StartDecoding();
        auto started = kept.decoding.extract(plan->recipe);
        // Wanted after all, if no thread has come to it yet.
        if (started) started.mapped().unwanted->store(false);
        auto made = started ? started.mapped().made.get() : KeptPictures::Made{.skipped = true};
        if (made.skipped) {
            const QImage image = Decode(*plan);
            if (image.isNull()) spdlog::error("The picture {} cannot be read", plan->file.string());
            return image;
        }
        const QImage image = Collect(made);
        if (image.isNull()) spdlog::error("The picture {} cannot be read", plan->file.string());
        return image;
    });
}

QImage TintedPicture(const QImage& image, QRgb tint, bool greyed) {
    if (tint == qRgb(255, 255, 255) && !greyed) return image;
    const Tint wanted{tint, greyed};
    return Kept(TintRecipe(image, wanted), [&] { return Tinted(image, wanted); });
}

QImage RoundedPicture(const QImage& image, QRect source, QSize size, int radius) {
    const Rounding rounding{source, size, radius};
    return Kept(RoundingRecipe(image, rounding), [&] { return Rounded(image, rounding); });
}

std::vector<QImage> Halvings(const QImage& image) {
    if (const auto* kept = PerRun<KeptPictures>().halvings.object(image.cacheKey())) return *kept;
    auto halvings = Halve(image);
    KeepHalvings(image, halvings);
    return halvings;
}

QSize HalvingSize(QSize size, int level) {
    return {std::max(1, size.width() >> level), std::max(1, size.height() >> level)};
}

namespace {

/// A texture given all its levels, so that the device need not make the smaller ones by drawing them.
class HalvedTexture : public QSGTexture {
public:
    HalvedTexture(const QImage& image, const std::vector<QImage>& halvings)
        : _size(image.size()), _alpha(image.hasAlphaChannel()) {
        _levels.push_back(image);
        _levels.insert(_levels.end(), halvings.begin(), halvings.end());
    }
    ~HalvedTexture() override { delete _texture; }

    qint64 comparisonKey() const override { return _texture ? qint64(quintptr(_texture)) : qint64(quintptr(this)); }
    QRhiTexture* rhiTexture() const override { return _texture; }
    QSize textureSize() const override { return _size; }
    bool hasAlphaChannel() const override { return _alpha; }
    bool hasMipmaps() const override { return true; }

    void commitTextureOperations(QRhi* rhi, QRhiResourceUpdateBatch* updates) override {
        if (_texture || _levels.empty()) return;
        const bool bgra = rhi->isTextureFormatSupported(QRhiTexture::BGRA8);
        _texture = rhi->newTexture(bgra ? QRhiTexture::BGRA8 : QRhiTexture::RGBA8, _size, 1, QRhiTexture::MipMapped);
        if (!_texture->create()) {
            spdlog::error("A texture of {}x{} cannot be made", _size.width(), _size.height());
            return;
        }
        QVarLengthArray<QRhiTextureUploadEntry, 16> entries;
        for (int level = 0; level < static_cast<int>(_levels.size()); ++level) {
            const QImage& image = _levels[level];
            entries.append({0, level,
                            QRhiTextureSubresourceUploadDescription(
                                bgra ? image : image.convertToFormat(QImage::Format_RGBA8888_Premultiplied))});
        }
        QRhiTextureUploadDescription upload;
        upload.setEntries(entries.begin(), entries.end());
        updates->uploadTexture(_texture, upload);
        // The picture cache keeps the pixels for as long as they may be drawn again.
        _levels.clear();
    }

private:
    QSize _size;
    bool _alpha;
    std::vector<QImage> _levels;
    QRhiTexture* _texture = nullptr;
};

}  // namespace

std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow& window, const QImage& image,
                                          const std::vector<QImage>& halvings) {
    thread_local std::map<qint64, std::weak_ptr<QSGTexture>> textures;
    if (auto texture = textures[image.cacheKey()].lock()) return texture;
    std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
    const bool drawnByDevice = window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
    const std::shared_ptr<QSGTexture> texture(
        drawnByDevice && !halvings.empty() ? new HalvedTexture(image, halvings) : window.createTextureFromImage(image));
    textures[image.cacheKey()] = texture;
    return texture;
}

}  // namespace engine
