/*
 * Draws without replacement from weighted urns: whatever is drawn leaves its urn, so no id comes
 * up twice in one result. `DrawGacha` uses one urn, while `DrawCardPack` keeps moves and wilds
 * apart and chooses between them before each draw.
 */
#include "server/backend/Draws.h"

namespace server {
namespace {

using Urn = std::vector<std::pair<std::string, double>>;

// The row is built first because erasing invalidates the iterator.
DrawnRow TakeAt(Urn& urn, Urn::iterator entry) {
    DrawnRow row{entry->first, 1, static_cast<int>(entry->second)};
    urn.erase(entry);
    return row;
}

// The urn must not be empty, which both callers check. With weights 1 and 3, the second entry is
// drawn three times in four.
DrawnRow TakeByWeight(Urn& urn, std::mt19937_64& random) {
    std::vector<double> weights;
    std::ranges::transform(urn, std::back_inserter(weights), &Urn::value_type::second);
    return TakeAt(urn, urn.begin() + std::discrete_distribution<>(weights.begin(), weights.end())(random));
}

bool Happens(double chance, std::mt19937_64& random) {
    return std::uniform_real_distribution<>()(random) < chance;
}

}  // namespace

std::vector<DrawnRow> DrawGacha(const Gacha& gacha, std::mt19937_64& random) {
    Urn urn(gacha.weights.begin(), gacha.weights.end());
    std::vector<DrawnRow> rows;
    // Ends early when the urn runs out, so there may be fewer rows than `draws`.
    while (std::ssize(rows) < gacha.draws && !urn.empty()) {
        DrawnRow& row = rows.emplace_back(TakeByWeight(urn, random));
        if (const auto amount = gacha.amounts.find(row.id); amount != gacha.amounts.end()) {
            row.amount = amount->second;
        }
    }
    return rows;
}

std::vector<DrawnRow> DrawCardPack(const Content& content, const CardPack& pack, const std::string& student,
                                   const std::vector<std::string>& validCards, std::mt19937_64& random) {
    const bool ownsAny =
        std::ranges::any_of(validCards, [&](const auto& id) { return content.isWildByCard.contains(id); });
    Urn moves;
    Urn wilds;
    for (const auto& [id, isWild] : content.isWildByCard) {
        // Valid cards that the content does not know are ignored. If none is known, the non-wild
        // cards stand in for them.
        if (ownsAny ? std::ranges::find(validCards, id) != validCards.end() : !isWild) {
            // A card that the pack gives no weight counts as 1.
            const auto weight = pack.weights.find(id);
            (isWild ? wilds : moves).emplace_back(id, weight == pack.weights.end() ? 1 : weight->second);
        }
    }

    std::vector<DrawnRow> rows;
    // The student's own card gets its chance before the ordinary draws and takes up one of the
    // pack's places.
    if (const auto own = content.cardByStudent.find(student); own != content.cardByStudent.end()) {
        const auto entry = std::ranges::find(moves, own->second, &Urn::value_type::first);
        if (entry != moves.end() && Happens(pack.studentCardChance, random)) {
            rows.push_back(TakeAt(moves, entry));
        }
    }
    while (std::ssize(rows) < pack.cards && !(moves.empty() && wilds.empty())) {
        // Once either urn is empty, the other is used without consulting `wildChance`.
        const bool wild = moves.empty() || (!wilds.empty() && Happens(pack.wildChance, random));
        rows.push_back(TakeByWeight(wild ? wilds : moves, random));
    }
    for (DrawnRow& row : rows) {
        row.amount = pack.copies;
    }
    return rows;
}

}  // namespace server
