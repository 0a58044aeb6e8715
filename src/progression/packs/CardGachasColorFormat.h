#pragma once

#include <string>
#include <vector>

#include "protocol/json/Json.h"

namespace progression {

/// How one kind of card pack looks.
struct CardGachaColorFormat {
    /// The pack's id.
    std::string context;
    std::string picture;
    std::string firstColor;
    std::string secondColor;
};
BOOST_DESCRIBE_STRUCT(CardGachaColorFormat, (), (context, picture, firstColor, secondColor))

/// Packaged as content/data/CardGachasColorFormat.json.
struct CardGachasColorFormat {
    std::vector<CardGachaColorFormat> cardGachasColorFormat;

    /// Null for a pack without a look of its own.
    const CardGachaColorFormat* Find(const std::string& context) const {
        for (const CardGachaColorFormat& format : cardGachasColorFormat) {
            if (format.context == context) return &format;
        }
        return nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(CardGachasColorFormat, (), (cardGachasColorFormat))

}  // namespace progression
