/*
 * Gathers what several items want of one picture and makes it on a decoding thread while further
 * requests may still arrive. Add and MakeOrder meet in the order's lock: requests are noted and
 * picked under it, while decoding, cutting, tinting and halving run outside it. Setting `taken`
 * closes the order, and Add then answers only from what was asked before.
 */
#include "engine/pictures/PictureOrder.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/pictures/Halving.h"

namespace engine {

bool PictureOrder::Add(const std::optional<PictureFinish>& finish, bool halves,
                       const std::shared_ptr<const void>& wish) {
    const std::scoped_lock hold(lock);
    const bool known = !finish || std::ranges::find(finishes, *finish) != finishes.end();
    // The order is closed, so the wish is not noted; true only when the picture is there and this
    // finish, and halvings if wanted, had been asked for in time.
    if (taken) return !taken->isNull() && known && (!halves || halvesPicture);
    if (!known) finishes.push_back(*finish);
    halvesPicture = halvesPicture || halves;
    wishes.emplace_back(wish);
    return true;
}

// Wishes are held weakly, so one counts while somebody still keeps its pointer; an order without
// wishes is not wanted.
bool PictureOrder::IsWanted() const {
    return std::ranges::any_of(wishes, [](const auto& wish) { return !wish.expired(); });
}

std::string TintRecipe(const QImage& image, const Tint& tint) {
    return fmt::format("tinted {} {} {}", image.cacheKey(), tint.colour, tint.greyed);
}

std::string RoundingRecipe(const QImage& image, const Rounding& rounding) {
    const QRect& source = rounding.source;
    return fmt::format("rounded {} {} {} {} {} {} {} {}", image.cacheKey(), source.x(), source.y(), source.width(),
                       source.height(), rounding.size.width(), rounding.size.height(), rounding.radius);
}

MadePictures MakeOrder(const Decoding& plan, const std::function<QImage()>& picture, PictureOrder& order) {
    {
        // A screen that was left before a thread came to its pictures does not have them made.
        const std::scoped_lock hold(order.lock);
        if (!order.IsWanted()) {
            // A null picture closes the order, so that a later Add returns false and its caller
            // does not count on it.
            order.taken = QImage();
            return {};
        }
    }
    MadePictures made{picture(), {}, {}};
    bool halved = false;
    // Each round picks one piece of work under the lock and does it without, so Add never waits
    // for image work.
    for (std::size_t done = 0;;) {
        std::optional<PictureFinish> next;
        bool halves = false;
        {
            const std::scoped_lock hold(order.lock);
            if (!made.picture.isNull() && plan.halved && order.halvesPicture && !halved) {
                halves = halved = true;
            } else if (!made.picture.isNull() && done < order.finishes.size()) {
                // Copied, as Add may grow the vector and move its elements once the lock is
                // released.
                next = order.finishes[done++];
            } else {
                // Set under the same lock that found nothing left, so no request can slip in
                // between and be lost. A null picture gets here in the first round.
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
            // The recipe names the cut image, not the decoded one, so it is found only by rounding
            // first and then tinting that result.
            made.finished.emplace_back(TintRecipe(finished, *next->tint), tinted);
            finished = std::move(tinted);
        }
        // Only the last step's result gets halvings. A cut picture gets them whatever the plan
        // says, as `plan.halved` speaks of the uncut one.
        if (plan.halved || next->rounding) made.halved.emplace_back(finished, Halve(finished));
    }
    return made;
}

}  // namespace engine
