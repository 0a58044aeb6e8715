#include "engine/pictures/PictureCache.h"

#include <QCache>
#include <QHash>
#include <QImageReader>
#include <QThread>
#include <QThreadPool>
#include <bit>
#include <future>
#include <map>
#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"
#include "engine/core/Threads.h"
#include "engine/core/Time.h"
#include "engine/pictures/Halving.h"
#include "engine/pictures/PictureDecoding.h"
#include "engine/pictures/PictureOrder.h"
#include "engine/pictures/PicturePages.h"

namespace engine {
namespace {

// Each thread that decodes keeps some memory of its own, so a few do.
constexpr int kDecoders = 5;

struct KeptPictures {
    KeptPictures() {
        decoders.setMaxThreadCount(kDecoders);
        KeepThreads(decoders);
        GivePagesBackOn(&decoders);
        Runtime::Current().OnFrameEnd.Subscribe(&owner, [this] { KeepUncollected(); });
        Runtime::Current().OnMemoryPressure.Subscribe(&owner, [this] { GiveBack(); });
    }
    ~KeptPictures() { GivePagesBackOn(nullptr); }

    using Finish = PictureFinish;
    using Order = PictureOrder;
    using Made = MadePictures;
    /// Has the picture decoded on another thread from now, and what is wanted of it made there beside it; or only that,
    /// from the picture, once it is decoded. What is kept of it already is held until it is collected.
    PictureWish StartDecoding(const Decoding& plan, const std::optional<Finish>& finish, bool halvesPicture);
    void KeepUncollected();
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

void AwaitPictureDecoders() {
    const QThreadPool& decoders = PerRun<KeptPictures>().decoders;
    // A pause and not a spin, which would take a core from the threads that it waits for.
    while (decoders.activeThreadCount() > 0) QThread::usleep(50);
}

std::vector<QImage> Halvings(const QImage& image) {
    if (const auto* kept = PerRun<KeptPictures>().halvings.object(image.cacheKey())) return *kept;
    auto halvings = Halve(image);
    KeepHalvings(image, halvings);
    return halvings;
}

}  // namespace engine
