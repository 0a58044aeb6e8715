#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

/// The string tables: every JSON file of content/texts/LANGUAGE, each a flat map from key to text.
class Texts {
public:
    static constexpr const char* kDefaultLanguage = "en";

    static std::optional<std::string> Find(std::string_view key);
    /// The text with "{0}", "{1}" ... replaced. A missing key is an error and shows as itself; an empty one is empty.
    static std::string Get(std::string_view key, const std::vector<std::string>& arguments = {});
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);

    static const std::string& Language();
    static std::vector<std::string> Languages();
    /// What that language's tables lack stays in the default language.
    static void SetLanguage(std::string code);

    static inline Event<> OnLanguageChanged;
};

/// "1,234": grouped, with exactly `decimals` decimals.
std::string FormatNumber(double value, int decimals = 0);
/// 0.345 gives "35%".
std::string FormatPercent(double share);

}  // namespace engine
