#pragma once

#include <string>

#include "engine/core/Component.h"
#include "tools/names/WordList.h"
#include "tools/services/Singleton.h"

namespace tools {

/// Finds and masks offensive words in player names. Its lists are in content/data/BadWordFilter.json.
class BadWordFilter : public engine::Component, public Singleton<BadWordFilter> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// False for a text that is, as a whole, an accepted exception.
    bool HasBadWord(const std::string& text, bool restrictToSystemLanguage) const;
    /// Does not consult the exceptions.
    std::string ReplaceBadWord(const std::string& text, bool restrictToSystemLanguage) const;

protected:
    void Awake() override;

private:
    const WordList& Words(bool restrictToSystemLanguage) const;

    WordList _languagebadWords;
    WordList _allBadWords;
    WordList _exceptions;
    std::string _replacementForBadWord = "*";
};

}  // namespace tools
