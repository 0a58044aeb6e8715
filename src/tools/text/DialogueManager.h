#pragma once

#include <QString>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tools {

/// Looks up the texts the player reads. Arguments fill the placeholders {0}, {1}, ...; an unknown key shows as itself.
class DialogueManager {
public:
    using Arguments = std::vector<std::string>;

    /// Tokens and what replaces every occurrence of each, applied in order: `Replacements{{"<ID>", name}}`.
    struct Replacements : std::vector<std::pair<std::string, std::string>> {
        using vector::vector;
    };

    template <class... Args>
    static std::string GetLocalizedDialogue(std::string_view key, const Args&... args) {
        return LookUp(key, {AsText(args)...});
    }

    template <class... Args>
    static std::string GetDialogue(std::string_view key, const Args&... args) {
        return GetLocalizedDialogue(key, args...);
    }

    template <class... Args>
    static std::string GetDialogue(std::string_view key, const Replacements& replaceArgs, const Args&... args) {
        return Replace(GetLocalizedDialogue(key, args...), replaceArgs);
    }

    /// Also turns the escapes written in the stored text (\n, \t, \u00e9, ...) into their characters.
    template <class... Args>
    static std::string GetDialogueWithSpecialSymbols(std::string_view key, const Args&... args) {
        return Unescape(GetLocalizedDialogue(key, args...));
    }

    /// The key of the form that agrees with `count`: KEY.One for exactly one where the table has it, else KEY.
    static std::string CountedKey(std::string_view key, long long count);

    static std::string LookUp(std::string_view key, const Arguments& args);
    static std::string Replace(std::string text, const Replacements& replacements);
    static std::string Unescape(std::string_view text);

private:
    static std::string AsText(const QString& value) { return value.toStdString(); }
    template <class T>
    static std::string AsText(const T& value) {
        return fmt::format("{}", value);
    }
};

/// Short for `DialogueManager::GetDialogue`.
template <class... Args>
std::string Text(std::string_view key, const Args&... args) {
    return DialogueManager::GetDialogue(key, args...);
}

/// A text that goes with a number, in the form that agrees with it: "1 chapter", "2 chapters".
template <class... Args>
std::string CountedText(std::string_view key, long long count, const Args&... args) {
    return DialogueManager::GetDialogue(DialogueManager::CountedKey(key, count), args...);
}

}  // namespace tools
