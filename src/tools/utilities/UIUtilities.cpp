/*
 * Helpers for the interface: they turn loaded assets into pictures, format numbers, download
 * images and scroll views. Scrolling and number counting share one pattern, in which a share from
 * 0 to 1 is tweened and the value is interpolated from fixed ends.
 */
#include "tools/utilities/UIUtilities.h"

#include <QtQuick/private/qquickflickable_p.h>
#include <cmath>
#include <spdlog/spdlog.h>

#include "engine/assets/Texts.h"
#include "engine/widgets/Label.h"
#include "platform/device/PictureDownload.h"
#include "tools/assets/AddressablesManagerBase.h"

namespace tools {

std::string UIUtilities::CastToSprite(const LoadedAsset& asset) {
    return asset.kind == engine::AssetKind::Picture ? asset.key : "";
}

QImage UIUtilities::CastToTexture(const LoadedAsset& asset) {
    const auto file = engine::Assets::FileOf(engine::AssetKind::Picture, CastToSprite(asset));
    // A file that cannot be read also gives a null image.
    return file ? QImage(QString::fromStdString(*file)) : QImage();
}

std::string UIUtilities::GetRomanNumeral(int arabic) {
    if (arabic < 1) {
        return {};
    }
    const std::string tens(arabic / 10, 'X');
    const int rest = arabic % 10;
    // 14 is "X" and "IV"; 9 is one V and four I; 47 is "XXXXVII", as tens are simply repeated.
    return tens + (rest == 4 ? "IV" : std::string(rest / 5, 'V') + std::string(rest % 5, 'I'));
}

std::string UIUtilities::FormatBytes(std::uint64_t bytes) {
    constexpr std::array units{"B", "KB", "MB", "GB", "TB", "PB"};
    auto value = static_cast<double>(bytes);
    size_t unit = 0;
    // 512 stays in bytes, while 600 becomes about 0.59 KB. The check on `unit` stops at the last
    // unit, however large the value.
    for (; value > 512 && unit + 1 < units.size(); ++unit) {
        value /= 1024;
    }
    return fmt::format("{} {}", engine::FormatNumber(value, 2), units[unit]);
}

engine::Routine UIUtilities::FetchTexture(std::string address, std::function<void(const QImage&)> onLoaded,
                                          std::function<void()> onFailed) {
    const QObject request;  // Stopping the routine abandons the download.
    const engine::Pending<QImage> download;
    platform::DownloadPicture(&request, address, download.Resolver());
    const QImage picture = co_await download;
    // A null image is how failure arrives here. Either callback may be empty, and calling an empty
    // `std::function` would throw.
    if (picture.isNull()) {
        spdlog::error("The picture at {} could not be downloaded", address);
        if (onFailed) {
            onFailed();
        }
    } else if (onLoaded) {
        onLoaded(picture);
    }
}

void UIUtilities::SnapTo(QQuickFlickable* scrollView, const QQuickItem* target, float duration, bool clamp) {
    // Mapped to the content item and not to the view, so the point does not depend on how far the
    // view is scrolled now.
    SnapTo(scrollView, target->mapToItem(scrollView->contentItem(), {}), duration, clamp);
}

void UIUtilities::SnapTo(QQuickFlickable* scrollView, QPointF target, float duration, bool clamp) {
    if (clamp) {
        // Content of 300 in a view of 500 would give an upper bound of -200; the inner maximum
        // raises it to 0, because `std::clamp` needs its bounds in order.
        target = {std::clamp(target.x(), 0.0, std::max(scrollView->contentWidth() - scrollView->width(), 0.0)),
                  std::clamp(target.y(), 0.0, std::max(scrollView->contentHeight() - scrollView->height(), 0.0))};
    }
    // The start is captured once. Reading the current position at each step would compound the
    // movement.
    const auto move = [scrollView, target,
                       start = QPointF(scrollView->contentX(), scrollView->contentY())](float share) {
        scrollView->setContentX(std::lerp(start.x(), target.x(), qreal{share}));
        scrollView->setContentY(std::lerp(start.y(), target.y(), qreal{share}));
    };
    if (duration > 0) {
        engine::TweenFloat(scrollView, 0, 1, duration, move).SetEase(engine::Ease::Linear);
    } else {
        move(1);
    }
}

engine::Tween TextExtensions::TweenNumber(engine::Label* label, int from, int to, float seconds) {
    // The share is tweened and not the number, which a float cannot hold exactly when it is large.
    return engine::TweenFloat(label, 0, 1, seconds, [=](float share) {
        // Interpolated as a double, which holds both int ends exactly, so a share of 1 gives `to`
        // itself.
        label->SetText(engine::FormatNumber(std::lerp(from, to, double{share})));
    });
}

}  // namespace tools
