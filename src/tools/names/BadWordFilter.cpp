/*
 * On waking, the settings are sorted into three word lists: words for the device's language, words
 * of all languages, and exceptions. The queries then pick one of the first two by their flag and
 * leave the matching to WordList.
 */
#include "tools/names/BadWordFilter.h"

#include "engine/assets/Assets.h"
#include "platform/device/Device.h"

namespace tools {
namespace {

/// Each list is one text of comma-separated entries.
struct WordFilterSettings {
    std::map<std::string, std::string> filters;  // By language code.
    std::vector<std::string> defaultFilters;
    std::string exceptions;
    std::string replacementForBadWord = "*";
};
// Boost.Describe knows only the members named here, so a new field must be added to this line too.
BOOST_DESCRIBE_STRUCT(WordFilterSettings, (), (filters, defaultFilters, exceptions, replacementForBadWord))

}  // namespace

void BadWordFilter::Awake() {
    const auto settings = engine::Assets::Read<WordFilterSettings>("BadWordFilter");
    for (const auto& [language, words] : settings.filters) {
        // The codes must be equal as strings. A language without a filter of its own still gets
        // the default filters below.
        if (language == platform::Device::SystemLanguage()) {
            _languagebadWords.Add(words);
        }
        _allBadWords.Add(words);
    }
    for (const std::string& words : settings.defaultFilters) {
        _languagebadWords.Add(words);
        _allBadWords.Add(words);
    }
    // Lowered through QString because that also handles letters outside ASCII, which lowering the
    // UTF-8 bytes one by one would not.
    _exceptions.Add(QString::fromStdString(settings.exceptions).toLower().toStdString());
    _replacementForBadWord = settings.replacementForBadWord;
}

bool BadWordFilter::HasBadWord(const std::string& text, bool restrictToSystemLanguage) const {
    // The exception is tested against the whole text, so an accepted word inside a longer name
    // does not excuse that name.
    return !_exceptions.HasEntry(text) && Words(restrictToSystemLanguage).OccursIn(text);
}

std::string BadWordFilter::ReplaceBadWord(const std::string& text, bool restrictToSystemLanguage) const {
    return Words(restrictToSystemLanguage).Mask(text, _replacementForBadWord);
}

const WordList& BadWordFilter::Words(bool restrictToSystemLanguage) const {
    return restrictToSystemLanguage ? _languagebadWords : _allBadWords;
}

}  // namespace tools
