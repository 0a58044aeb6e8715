#include "tools/text/DialogueManager.h"

#include <boost/algorithm/string/replace.hpp>

#include "engine/assets/Texts.h"

namespace tools {
namespace {

char16_t EscapedCharacter(QChar letter) {
    constexpr std::u16string_view letters = u"abefnrtv";
    constexpr std::u16string_view characters = u"\a\b\x1b\f\n\r\t\v";
    const size_t index = letters.find(letter.unicode());
    return index == letters.npos ? letter.unicode() : characters[index];
}

}  // namespace

std::string DialogueManager::CountedKey(std::string_view key, long long count) {
    std::string one = std::string(key) + ".One";
    return count == 1 && engine::Texts::Find(one) ? one : std::string(key);
}

std::string DialogueManager::LookUp(std::string_view key, const Arguments& args) {
    return engine::Texts::Get(key, args);
}

std::string DialogueManager::Replace(std::string text, const Replacements& replacements) {
    for (const auto& [token, value] : replacements) {
        boost::algorithm::replace_all(text, token, value);
    }
    return text;
}

std::string DialogueManager::Unescape(std::string_view text) {
    const QString stored = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QString result;
    for (qsizetype at = 0; at < stored.size(); ++at) {
        if (stored[at] != u'\\' || at + 1 == stored.size()) {
            result += stored[at];
            continue;
        }
        const QChar letter = stored[++at];
        const int digits = letter == u'u' ? 4 : letter == u'x' ? 2 : 0;
        bool isCode = false;
        const char16_t code = stored.mid(at + 1, digits).toUShort(&isCode, 16);
        result += isCode ? code : EscapedCharacter(letter);
        at += isCode ? digits : 0;
    }
    return result.toStdString();
}

}  // namespace tools
