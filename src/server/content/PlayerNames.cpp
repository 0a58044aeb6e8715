/*
 * Decides which player names are allowed and reduces a name to a form for comparing it with
 * others. `WhyNameIsRefused` decodes the bytes itself and stops at the first fault, while
 * `NameSkeleton` leaves the work to ICU and does not check the name.
 */
#include "server/content/PlayerNames.h"

#include <cstdint>
#include <fmt/format.h>
#include <stdexcept>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

namespace server {
namespace {

constexpr int kMaxNameCharacters = 25;
// A UTF-8 character takes at most 4 bytes, so no name of 25 characters exceeds 100. Longer input
// is turned away before it is decoded.
constexpr std::size_t kMaxNameBytes = kMaxNameCharacters * 4;

bool CannotBeShown(UChar32 character) {
    switch (u_charType(character)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_SURROGATE:
        case U_PRIVATE_USE_CHAR:
        case U_UNASSIGNED: return true;
        // Other spaces, such as the no-break space U+00A0, would look like a plain one.
        case U_SPACE_SEPARATOR: return character != ' ';
        default: return false;
    }
}

bool IsLetterOrDigit(UChar32 character) {
    // The N group is wider than the decimal digits, so "½" is enough to make a name valid.
    return (U_GET_GC_MASK(character) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

/// Made once; ICU lets any number of threads ask one checker for skeletons.
const USpoofChecker& SpoofChecker() {
    static const USpoofChecker* const checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* made = uspoof_open(&status);
        if (U_FAILURE(status)) throw std::runtime_error(fmt::format("no spoof checker: {}", u_errorName(status)));
        return made;
    }();
    return *checker;
}

}  // namespace

std::optional<std::string> WhyNameIsRefused(std::string_view name) {
    if (name.empty()) return "the name is empty";
    if (name.size() > kMaxNameBytes) return fmt::format("a name has at most {} characters", kMaxNameCharacters);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    int characters = 0;
    bool hasLetter = false;
    // `U8_NEXT` moves `at` past a whole sequence, so `characters` counts code points: "é" written
    // as a letter and a combining accent counts as 2.
    for (std::int32_t at = 0; at < length; ++characters) {
        UChar32 character = 0;
        U8_NEXT(bytes, at, length, character);
        if (character < 0) return "the name is not UTF-8";
        // Emoji joined by U+200D are refused here, since the joiner is a format character.
        if (CannotBeShown(character)) {
            return fmt::format("the name holds U+{:04X}, which shows as nothing or moves the text around it",
                               static_cast<std::uint32_t>(character));
        }
        hasLetter = hasLetter || IsLetterOrDigit(character);
    }
    if (characters > kMaxNameCharacters) return fmt::format("a name has at most {} characters", kMaxNameCharacters);
    if (!hasLetter) return "the name has no letter or digit";
    return std::nullopt;
}

std::string NameSkeleton(std::string_view name) {
    // Bytes that are not UTF-8 become U+FFFD here instead of raising an error.
    icu::UnicodeString folded =
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())));
    folded.foldCase();
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, folded, skeleton, &status);
    if (U_FAILURE(status)) throw std::runtime_error(fmt::format("no skeleton for a name: {}", u_errorName(status)));
    std::string text;
    skeleton.foldCase().toUTF8String(text);
    return text;
}

}  // namespace server
