#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/pictures/PictureDecoding.h"
#include "engine/pictures/Rounding.h"
#include "engine/pictures/Tinting.h"

namespace engine {

/// What is made of a decoded picture beside it: cut to a rounding first, when there is one, then tinted.
struct PictureFinish {
    std::optional<Rounding> rounding;
    std::optional<Tint> tint;
    bool operator==(const PictureFinish&) const = default;
};

/// What the items that show one picture want of it. They may still add to it while it is decoded, until the decoding
/// thread has made the last of it.
struct PictureOrder {
    std::mutex lock;
    std::vector<PictureFinish> finishes;
    bool halvesPicture = false;
    /// Set once the last of it has been made; the picture, from which more can then be made. Null when nobody wanted
    /// it any more by the time a thread came to it.
    std::optional<QImage> taken;
    /// The wishes of the items that want it.
    std::vector<std::weak_ptr<const void>> wishes;

    /// False when it is too late for what was not asked for yet.
    bool Add(const std::optional<PictureFinish>& finish, bool halves, const std::shared_ptr<const void>& wish);
    /// Called with the lock held.
    bool IsWanted() const;
};

/// A decoded picture, what was made of it with it by recipe, and the halvings of those that are drawn.
struct MadePictures {
    QImage picture;
    std::vector<std::pair<std::string, QImage>> finished;
    std::vector<std::pair<QImage, std::vector<QImage>>> halved;
};

/// The recipes under which what is made of a picture is kept.
std::string TintRecipe(const QImage& image, const Tint& tint);
std::string RoundingRecipe(const QImage& image, const Rounding& rounding);

/// Makes what `order` asks of `picture`, and what is added to it meanwhile, then takes it. Nothing, when nobody wants
/// it any more. Safe on any thread.
MadePictures MakeOrder(const Decoding& plan, const std::function<QImage()>& picture, PictureOrder& order);

}  // namespace engine
