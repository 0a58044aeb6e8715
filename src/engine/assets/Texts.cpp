/*
 * Looks up texts by key in tables kept per run, fills in their arguments, and formats numbers. The
 * tables start with the default language; SetLanguage lays another over it, so a key that the
 * other lacks still finds the default text.
 */
#include "engine/assets/Texts.h"

#include <QLocale>
#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct StringTables {
    // Member initializers run before this body, so language is already set.
    StringTables() { Add(language); }

    void Add(const std::string& code) {
        for (const auto& file : std::filesystem::directory_iterator(Assets::ContentFolder() / "texts" / code)) {
            const protocol::Json table = protocol::ReadJsonFile(file);
            for (const auto& [key, text] : table.items()) texts[key] = protocol::FromJson<std::string>(text);
        }
    }

    std::string language = Texts::kDefaultLanguage;
    std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace

std::optional<std::string> Texts::Find(std::string_view key) {
    const auto& texts = PerRun<StringTables>().texts;
    const auto found = texts.find(key);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

std::string Texts::Get(std::string_view key, const std::vector<std::string>& arguments) {
    if (const auto text = Find(key)) return Format(*text, arguments);
    if (!key.empty()) spdlog::error("Missing text \"{}\"", key);
    return std::string(key);
}

// With the one argument "3", "Day {0} of {1}" becomes "Day 3 of {1}": a place without an argument
// is copied character by character. Inserted arguments are not searched for places.
std::string Texts::Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    while (!pattern.empty()) {
        const bool isPlace = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
        const auto index = isPlace ? static_cast<std::size_t>(pattern[1] - '0') : arguments.size();
        text += index < arguments.size() ? std::string_view(arguments[index]) : pattern.substr(0, 1);
        pattern.remove_prefix(index < arguments.size() ? 3 : 1);
    }
    return text;
}

const std::string& Texts::Language() {
    return PerRun<StringTables>().language;
}

std::vector<std::string> Texts::Languages() {
    std::vector<std::string> codes;
    for (const auto& folder : std::filesystem::directory_iterator(Assets::ContentFolder() / "texts")) {
        if (folder.is_directory()) codes.push_back(folder.path().filename());
    }
    std::ranges::sort(codes);
    return codes;
}

void Texts::SetLanguage(std::string code) {
    auto& tables = PerRun<StringTables>();
    // Loading the default again overwrites what the former language had put over it. A code
    // without a folder leaves just these texts, yet is still recorded as the language.
    tables.Add(kDefaultLanguage);
    if (std::ranges::binary_search(Languages(), code)) tables.Add(code);
    tables.language = std::move(code);
    // Comes last, so that listeners read the new texts.
    OnLanguageChanged();
}

// Groups thousands whatever the game's language: 1234.5 with one decimal gives "1,234.5".
std::string FormatNumber(double value, int decimals) {
    return QLocale(QLocale::English).toString(value, 'f', decimals).toStdString();
}

// Halves round away from zero, so 0.125 gives "13%".
std::string FormatPercent(double share) {
    return fmt::format("{}%", std::lround(share * 100));
}

}  // namespace engine
