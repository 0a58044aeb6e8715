#include "engine/pictures/PictureDecoding.h"

#include <QImageReader>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/pictures/Halving.h"
#include "engine/pictures/PictureCache.h"
#include "engine/pictures/PicturePages.h"
#include "engine/pictures/WebPDecoder.h"

namespace engine {
namespace {

// A picture shown at a sixteenth of its sides is still decoded at a sixteenth.
constexpr int kMostHalvings = 4;
// So that a share which is a whole number of pixels but for rounding does not make the picture a pixel larger.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

std::string HalvedRecipe(const std::filesystem::path& file, int halvings) {
    return fmt::format("{} /{}", file.string(), 1 << halvings);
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

}  // namespace engine
