#include "engine/widgets/PictureCache.h"

#include <QCache>
#include <QColorSpace>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QThreadPool>
#include <QtGui/private/qrhi_p.h>
#include <array>
#include <bit>
#include <cstring>
#include <future>
#include <mutex>
#include <spdlog/spdlog.h>
#include <sys/mman.h>
#include <unistd.h>
#include <webp/decode.h>

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"
#include "engine/core/Threads.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Each thread that decodes keeps some memory of its own, so a few do.
constexpr int kDecoders = 5;
// Backdrops are never shown much smaller than they are, and are cheaper to draw without halvings.
constexpr int kWidestHalved = 1280;

/// What to decode of a picture, and at what size.
struct Decoding {
    std::filesystem::path file;
    QSize size;  // Invalid for the whole picture.
    std::string recipe;
    bool halved;       // Whether what is drawn of it uncut is drawn through halvings.
    QSize whole;       // Of the file, which is decoded whole before it is scaled.
    int halvings = 0;  // How often `size` halves it, if it does.
};

std::string HalvedRecipe(const std::filesystem::path& file, int halvings) {
    return fmt::format("{} /{}", file.string(), 1 << halvings);
}

/// Pages that a picture had, given back on a decoding thread while there are any, so that the game's thread does not
/// wait for the system to take them.
struct Unmapping {
    struct Pages {
        void* start;
        std::size_t length;
    };
    std::mutex lock;
    std::vector<Pages> waiting;
    QThreadPool* threads = nullptr;

    /// Never destroyed: the last pictures may go after everything else.
    static Unmapping& Instance() {
        static auto* unmapping = new Unmapping;
        return *unmapping;
    }
    void GiveBack(Pages pages) {
        std::unique_lock hold(lock);
        if (!threads) {
            hold.unlock();
            munmap(pages.start, pages.length);
            return;
        }
        waiting.push_back(pages);
        if (waiting.size() == 1) threads->start([this] { GiveBackWaiting(); });
    }
    void GiveBackWaiting() {
        std::vector<Pages> taken;
        {
            const std::scoped_lock hold(lock);
            taken.swap(waiting);
        }
        for (const Pages& pages : taken) munmap(pages.start, pages.length);
    }
    void SetThreads(QThreadPool* pool) {
        const std::scoped_lock hold(lock);
        threads = pool;
    }
};

struct KeptPictures {
    KeptPictures() {
        decoders.setMaxThreadCount(kDecoders);
        KeepThreads(decoders);
        Unmapping::Instance().SetThreads(&decoders);
        Runtime::Current().OnFrameEnd.Subscribe(&owner, [this] { KeepUncollected(); });
        Runtime::Current().OnMemoryPressure.Subscribe(&owner, [this] { GiveBack(); });
    }
    ~KeptPictures() { Unmapping::Instance().SetThreads(nullptr); }

    struct Finish;
    /// Has the picture decoded on another thread from now, and what is wanted of it made there beside it; or only that,
    /// from the picture, once it is decoded. What is kept of it already is held until it is collected.
    PictureWish StartDecoding(const Decoding& plan, const std::optional<Finish>& finish, bool halvesPicture);
    void KeepUncollected();
    struct Made;
    /// What `finish` makes of `picture`, with its halvings when it has them, if all of it is kept. Looking it up keeps
    /// it longer.
    std::optional<Made> MadeOf(const QImage& picture, const Finish& finish, bool halved);
    /// What a plan that halves its file gives, taken from the kept halvings of a larger decoding of that file.
    std::optional<QImage> HalvingKept(const Decoding& plan);
    /// Every picture is decoded and halved again when it is next shown; those that other threads decode still come in.
    void GiveBack() {
        byRecipe.clear();
        halvings.clear();
        std::erase_if(decoding, [](const auto& underway) { return !underway.second.order; });
    }

    // The halvings of a picture take a third of its bytes, and share the room. What the screens show is held by their
    // items on top of it, as are the device's copies on a CPU rasteriser, and what is decoded ahead fills it.
    static constexpr qsizetype kBytes = 36 << 20;
    QCache<std::string, QImage> byRecipe{kBytes / 4 * 3};
    QCache<qint64, std::vector<QImage>> halvings{kBytes / 4};
    /// By key: a picture looks its size up each time it is shown or resized.
    QHash<QString, QSize> sizes;
    /// What is made of a decoded picture beside it: cut to a rounding first, when there is one, then tinted.
    struct Finish {
        std::optional<Rounding> rounding;
        std::optional<Tint> tint;
        bool operator==(const Finish&) const = default;
    };
    /// What the items that show one picture want of it. They may still add to it while it is decoded, until the
    /// decoding thread has made the last of it.
    struct Order {
        std::mutex lock;
        std::vector<Finish> finishes;
        bool halvesPicture = false;
        /// Set once the last of it has been made; the picture, from which more can then be made. Null when nobody
        /// wanted it any more by the time a thread came to it.
        std::optional<QImage> taken;
        /// The wishes of the items that want it.
        std::vector<std::weak_ptr<const void>> wishes;

        /// False when it is too late for what was not asked for yet.
        bool Add(const std::optional<Finish>& finish, bool halves, const PictureWish& wish) {
            const std::scoped_lock hold(lock);
            const bool known = !finish || std::ranges::find(finishes, *finish) != finishes.end();
            if (taken) return !taken->isNull() && known && (!halves || halvesPicture);
            if (!known) finishes.push_back(*finish);
            halvesPicture = halvesPicture || halves;
            wishes.emplace_back(wish);
            return true;
        }
        /// Called with the lock held.
        bool IsWanted() const {
            return std::ranges::any_of(wishes, [](const auto& wish) { return !wish.expired(); });
        }
    };
    /// A decoded picture, what was made of it with it by recipe, and the halvings of those that are drawn.
    struct Made {
        QImage picture;
        std::vector<std::pair<std::string, QImage>> finished;
        std::vector<std::pair<QImage, std::vector<QImage>>> halved;
    };
    struct Underway {
        /// The last, to which more can be added until it is taken. None for a picture that was kept already.
        std::shared_ptr<Order> order;
        /// The first decodes the picture, or gives the one that is kept; any others make what was wanted later.
        std::vector<std::future<Made>> made;
        std::int64_t frame;
        /// The picture, when it was kept already.
        QImage kept;
    };
    /// Pictures that other threads decode for a polish to come, by recipe.
    std::map<std::string, Underway> decoding;
    QThreadPool decoders;
    QObject owner;
};

// A picture shown at a sixteenth of its sides is still decoded at a sixteenth.
constexpr int kMostHalvings = 4;
// WebP pictures of more pixels than this are decoded by two threads.
constexpr int kFewestPixelsShared = 512 * 512;
// Pictures of at least this many bytes have pages of their own.
constexpr qsizetype kSmallestOwnPages = 64 << 10;

/// A picture of `size` whose pixels are yet to be set, in pages of its own when it is large enough: they go back to the
/// system as soon as the last copy of it goes. Kept pictures come and go in the order that screens want them, and in
/// the heap the holes that they left between longer-lived blocks would stay resident. Safe on any thread.
QImage NewPicture(QSize size, QImage::Format format) {
    const qsizetype bytesPerLine = (static_cast<qsizetype>(size.width()) * 32 + 31) / 32 * 4;
    const qsizetype bytes = bytesPerLine * size.height();
    if (bytes < kSmallestOwnPages) return QImage(size, format);
    static const std::size_t page = sysconf(_SC_PAGESIZE);
    const std::size_t length = (bytes + page - 1) / page * page;
    // Filled at once: faulting the pages in one by one while writing them would cost more.
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start == MAP_FAILED) return QImage(size, format);
    return QImage(
        static_cast<uchar*>(start), size.width(), size.height(), bytesPerLine, format,
        [](void* pages) {
            Unmapping::Instance().GiveBack(*static_cast<Unmapping::Pages*>(pages));
            delete static_cast<Unmapping::Pages*>(pages);
        },
        new Unmapping::Pages{start, length});
}

/// `image`, of 32-bit pixels, in pages of its own when it is large enough (see NewPicture). Safe on any thread.
QImage OwnPages(const QImage& image) {
    if (image.sizeInBytes() < kSmallestOwnPages) return image;
    QImage owned = NewPicture(image.size(), image.format());
    if (owned.bytesPerLine() != image.bytesPerLine()) return image;
    std::memcpy(owned.bits(), image.constBits(), image.sizeInBytes());
    owned.setColorSpace(image.colorSpace());
    owned.setDevicePixelRatio(image.devicePixelRatio());
    return owned;
}
// So that a share which is a whole number of pixels but for rounding does not make the picture a pixel larger.
constexpr double kRoundingSlack = 1e-6;

/// Safe on any thread.
std::vector<QImage> Halve(const QImage& image) {
    std::vector<QImage> halvings;
    if (!IsHalved(image.size())) return halvings;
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
    for (QImage& halving : halvings) halving = OwnPages(halving);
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

/// Keeps what was made of a decoded picture beside it, and gives all of it.
KeptPictures::Made Collect(std::vector<std::future<KeptPictures::Made>>& underway) {
    KeptPictures::Made all;
    for (auto& one : underway) {
        KeptPictures::Made made = one.get();
        if (all.picture.isNull()) all.picture = made.picture;
        for (const auto& [recipe, finished] : made.finished) Keep(recipe, finished);
        for (const auto& [image, halvings] : made.halved) KeepHalvings(image, halvings);
        std::ranges::move(made.finished, std::back_inserter(all.finished));
        std::ranges::move(made.halved, std::back_inserter(all.halved));
    }
    underway.clear();
    return all;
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
    // A plain rectangle, as a button's, is a single opaque pixel: filled with its colour, it comes out the same without
    // a scaled copy to paint from.
    const QRect& source = rounding.source;
    const bool onePixel = source.size() == QSize(1, 1) && image.rect().contains(source.topLeft());
    if (const QRgb pixel = onePixel ? image.pixel(source.topLeft()) : 0; qAlpha(pixel) == 255) {
        painter.setBrush(QColor(pixel));
    } else {
        painter.setBrush(image.copy(source).scaled(rounding.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.drawRoundedRect(rounded.rect(), rounding.radius, rounding.radius);
    painter.end();
    return OwnPages(rounded);
}

/// Safe on any thread.
QImage Tinted(const QImage& image, const Tint& tint) {
    const bool opaque = image.format() == QImage::Format_RGB32;
    const QImage source = opaque || image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Each channel is scaled by the tint's; tables spare a division per channel of every pixel.
    std::array<std::array<quint32, 256>, 3> scaled{};
    for (int channel = 0; channel < 3; ++channel) {
        const int shift = 16 - 8 * channel;
        const quint32 factor = tint.colour >> shift & 255;
        for (quint32 value = 0; value < 256; ++value) scaled[channel][value] = value * factor / 255 << shift;
    }
    // Written straight into its own pages, in one pass over the picture.
    QImage tinted = NewPicture(source.size(), QImage::Format_ARGB32_Premultiplied);
    if (tinted.isNull()) return tinted;
    const quint32 opaqueness = opaque ? 0xff000000 : 0;
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (const QRgb* end = from + source.width(); from != end; ++from, ++to) {
            const QRgb pixel = *from | opaqueness;
            const QRgb grey = tint.greyed ? qGray(pixel) * 0x010101u : pixel;
            *to =
                (pixel & 0xff000000) | scaled[0][grey >> 16 & 255] | scaled[1][grey >> 8 & 255] | scaled[2][grey & 255];
        }
    }
    tinted.setColorSpace(image.colorSpace());
    tinted.setDevicePixelRatio(image.devicePixelRatio());
    return tinted;
}

std::optional<Decoding> Plan(const QString& key, double share) {
    const auto file = Assets::FileOf(AssetKind::Picture, key.toStdString());
    if (!file) return std::nullopt;
    const QSize whole = PictureSize(key);
    int halvings = 0;
    while (halvings < kMostHalvings && share * (2 << halvings) <= 1 && whole.width() >> (halvings + 1) > 0 &&
           whole.height() >> (halvings + 1) > 0) {
        ++halvings;
    }
    // What is drawn without halvings is drawn from the picture itself, so it is not decoded larger than it shows.
    if (halvings == 0 && share < 1 && !IsHalved(whole)) {
        const QSize shown(static_cast<int>(std::ceil(whole.width() * share - kRoundingSlack)),
                          static_cast<int>(std::ceil(whole.height() * share - kRoundingSlack)));
        return Decoding{*file, shown, fmt::format("{} {}x{}", file->string(), shown.width(), shown.height()), false,
                        whole};
    }
    return Decoding{*file,
                    halvings > 0 ? whole / (1 << halvings) : QSize(),
                    HalvedRecipe(*file, halvings),
                    IsHalved(whole),
                    whole,
                    halvings};
}

/// A WebP file's picture, decoded with a second thread beside the calling one when it is large, in the format that
/// the image reader gives. Null for a damaged file; nullopt for a file that is not a still WebP picture.
std::optional<QImage> DecodeWebP(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return std::nullopt;
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WEBP" ||
        WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        return bytes.startsWith("RIFF") ? std::optional(QImage()) : std::nullopt;
    }
    if (config.input.has_animation) return std::nullopt;
    QImage image(config.input.width, config.input.height,
                 config.input.has_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return QImage();
    // Bytes in the order blue, green, red, alpha: what QImage keeps in a 32-bit pixel on this processor.
    config.output.colorspace = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? MODE_BGRA : MODE_ARGB;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = static_cast<int>(image.bytesPerLine());
    config.output.u.RGBA.size = static_cast<std::size_t>(image.sizeInBytes());
    // The decoder then filters and converts each row on a thread of its own while it reads the next: a backdrop's
    // decode is the longest wait of a new screen's first frame.
    config.options.use_threads = image.width() * image.height() > kFewestPixelsShared;
    return WebPDecode(data, bytes.size(), &config) == VP8_STATUS_OK ? image : QImage();
}

/// Safe on any thread. Null for a damaged file.
QImage Decode(const Decoding& plan) {
    QImage image;
    if (auto webP = DecodeWebP(plan.file)) {
        image = *std::move(webP);
        // As the image reader scales what it cannot decode at a smaller size.
        if (plan.size.isValid() && !image.isNull() && image.size() != plan.size) {
            image = image.scaled(plan.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    } else {
        QImageReader reader(QString::fromStdString(plan.file));
        if (plan.size.isValid()) reader.setScaledSize(plan.size);
        image = reader.read();
    }
    // In place where it can be, as the picture is copied into pages of its own next.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return OwnPages(image);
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

PictureWish PrefetchPicture(const QString& key, double share, std::optional<Tint> tint, bool drawnAsMade,
                            std::optional<Rounding> rounding) {
    if (tint && tint->colour == qRgb(255, 255, 255) && !tint->greyed) tint.reset();
    const auto plan = Plan(key, share);
    if (!plan) return {};
    const KeptPictures::Finish finish{rounding, tint};
    const bool finished = finish.rounding || finish.tint;
    return PerRun<KeptPictures>().StartDecoding(*plan, finished ? std::optional(finish) : std::nullopt,
                                                drawnAsMade && !finished);
}

void KeptPictures::KeepUncollected() {
    // A picture that was not asked for in the frame after it was wanted is kept like any other: its item may have
    // been hidden before it was laid out, and be shown again later.
    for (auto underway = decoding.begin(); underway != decoding.end();) {
        auto& made = underway->second.made;
        if (underway->second.frame + 1 < Time::FrameCount() &&
            std::ranges::all_of(made, [](const std::future<Made>& one) {
                return one.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            })) {
            // What was only held was kept already, and is not made any more recent by letting it go.
            if (underway->second.order) {
                if (const QImage picture = Collect(made).picture; !picture.isNull()) Keep(underway->first, picture);
            }
            underway = decoding.erase(underway);
        } else {
            ++underway;
        }
    }
}

/// Safe on any thread. Makes what `order` asks of `picture`, and what is added to it meanwhile, then takes it.
KeptPictures::Made MakeOrder(const Decoding& plan, const std::function<QImage()>& picture, KeptPictures::Order& order) {
    {
        // A screen that was left before a thread came to its pictures does not have them made.
        const std::scoped_lock hold(order.lock);
        if (!order.IsWanted()) {
            order.taken = QImage();
            return {};
        }
    }
    KeptPictures::Made made{picture(), {}, {}};
    bool halved = false;
    for (std::size_t done = 0;;) {
        std::optional<KeptPictures::Finish> next;
        bool halves = false;
        {
            const std::scoped_lock hold(order.lock);
            if (!made.picture.isNull() && plan.halved && order.halvesPicture && !halved) {
                halves = halved = true;
            } else if (!made.picture.isNull() && done < order.finishes.size()) {
                next = order.finishes[done++];
            } else {
                order.taken = made.picture;
                break;
            }
        }
        if (halves) {
            made.halved.emplace_back(made.picture, Halve(made.picture));
            continue;
        }
        QImage finished = made.picture;
        if (next->rounding) {
            QImage rounded = Rounded(finished, *next->rounding);
            made.finished.emplace_back(RoundingRecipe(finished, *next->rounding), rounded);
            finished = std::move(rounded);
        }
        if (next->tint) {
            QImage tinted = Tinted(finished, *next->tint);
            made.finished.emplace_back(TintRecipe(finished, *next->tint), tinted);
            finished = std::move(tinted);
        }
        if (plan.halved || next->rounding) made.halved.emplace_back(finished, Halve(finished));
    }
    return made;
}

std::optional<KeptPictures::Made> KeptPictures::MadeOf(const QImage& picture, const Finish& finish, bool halved) {
    Made made{picture, {}, {}};
    const QImage* last = &picture;
    const auto find = [&](const std::string& recipe) {
        if ((last = byRecipe.object(recipe))) made.finished.emplace_back(recipe, *last);
        return last;
    };
    if (finish.rounding && !find(RoundingRecipe(picture, *finish.rounding))) return std::nullopt;
    if (finish.tint && !find(TintRecipe(*last, *finish.tint))) return std::nullopt;
    if (halved || finish.rounding) {
        const auto* kept = halvings.object(last->cacheKey());
        if (!kept) return std::nullopt;
        made.halved.emplace_back(*last, *kept);
    }
    return made;
}

PictureWish KeptPictures::StartDecoding(const Decoding& plan, const std::optional<Finish>& finish, bool halvesPicture) {
    auto wish = std::make_shared<const bool>();
    const auto start = [&](Underway& underway, std::function<QImage()> picture) {
        auto order = std::make_shared<Order>();
        order->Add(finish, halvesPicture, wish);
        auto task = std::make_shared<std::packaged_task<Made()>>(
            [plan, order, picture = std::move(picture)] { return MakeOrder(plan, picture, *order); });
        underway.order = std::move(order);
        underway.made.push_back(task->get_future());
        // The largest first: a new screen's first frame waits for all that it asked for, so the longest decodes are
        // best started while the shorter can still fill the other threads beside them.
        const qint64 pixels = static_cast<qint64>(plan.whole.width()) * plan.whole.height();
        decoders.start([task] { (*task)(); }, static_cast<int>(std::bit_width(static_cast<quint64>(pixels))));
    };
    // A kept picture is held until its item is polished, with what is made of it, so that the pictures that a new
    // screen collects first cannot push it out of the room and have it decoded again on the game's thread. What is not
    // made of it yet is made on a decoding thread.
    const auto holdOrMake = [&](Underway& underway) {
        const QImage& kept = underway.kept;
        auto made = finish ? MadeOf(kept, *finish, plan.halved) : std::optional<Made>(Made{kept, {}, {}});
        if (made && !finish && plan.halved && halvesPicture) {
            if (const auto* halved = halvings.object(kept.cacheKey())) {
                made->halved.emplace_back(kept, *halved);
            } else {
                made.reset();
            }
        }
        if (!made) return start(underway, [kept] { return kept; });
        std::promise<Made> ready;
        ready.set_value(*std::move(made));
        underway.made.push_back(ready.get_future());
    };
    // The items that show one picture in different tints and roundings share its decoding.
    if (const auto underway = decoding.find(plan.recipe); underway != decoding.end()) {
        // Wanted again: it is held for this frame's polish too.
        underway->second.frame = Time::FrameCount();
        const std::shared_ptr<Order> order = underway->second.order;
        if (!order) {
            holdOrMake(underway->second);
        } else if (!order->Add(finish, halvesPicture, wish)) {
            // Made already, or not decoded, as nobody wanted it any more when a thread came to it.
            start(underway->second, [order, plan] {
                const QImage picture = *order->taken;
                return picture.isNull() ? Decode(plan) : picture;
            });
        }
        return wish;
    }
    const QImage* kept = byRecipe.object(plan.recipe);
    if (!kept) {
        std::function<QImage()> picture = [plan] { return Decode(plan); };
        // A halving of what is kept costs nothing, where decoding the file again would cost milliseconds.
        if (auto halving = HalvingKept(plan)) picture = [halving = *std::move(halving)] { return halving; };
        start(decoding.try_emplace(plan.recipe, Underway{{}, {}, Time::FrameCount(), {}}).first->second,
              std::move(picture));
        return wish;
    }
    holdOrMake(decoding.try_emplace(plan.recipe, Underway{{}, {}, Time::FrameCount(), *kept}).first->second);
    return wish;
}

std::optional<QImage> KeptPictures::HalvingKept(const Decoding& plan) {
    for (int larger = plan.halvings - 1; larger >= 0; --larger) {
        const QImage* picture = byRecipe.object(HalvedRecipe(plan.file, larger));
        const auto* levels = picture ? halvings.object(picture->cacheKey()) : nullptr;
        const auto level = static_cast<std::size_t>(plan.halvings - larger);
        if (levels && levels->size() >= level && (*levels)[level - 1].size() == plan.size) return (*levels)[level - 1];
    }
    return std::nullopt;
}

QImage DecodedPicture(const QString& key, double share) {
    const auto plan = Plan(key, share);
    if (!plan) return {};
    auto& kept = PerRun<KeptPictures>();
    if (const auto started = kept.decoding.find(plan->recipe); started != kept.decoding.end()) {
        KeptPictures::Underway& underway = started->second;
        KeptPictures::Made made = Collect(underway.made);
        const QImage picture = made.picture;
        // One that nobody wanted any more when a thread came to it was not decoded.
        const bool decoded = !underway.order || !underway.order->taken || !underway.order->taken->isNull();
        if (!picture.isNull()) {
            Keep(plan->recipe, picture);
            // Held like a kept one for the other items that show it, which may collect it later in the frame.
            underway.order.reset();
            underway.kept = picture;
            std::promise<KeptPictures::Made> ready;
            ready.set_value(std::move(made));
            underway.made.push_back(ready.get_future());
            return picture;
        }
        kept.decoding.erase(started);
        if (decoded) {
            spdlog::error("The picture {} cannot be read", plan->file.string());
            Keep(plan->recipe, picture);
            return picture;
        }
    }
    return Kept(plan->recipe, [&] {
        const QImage image = Decode(*plan);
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

bool IsHalved(QSize size) {
    return size.width() <= kWidestHalved && std::max(size.width(), size.height()) > 1;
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
