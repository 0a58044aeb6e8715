/*
 * Writes and reads back the texts for test purchases and social sign-ins, with the checking side
 * built on the same prefix as the writing side.
 */
#include "protocol/backend/StandInReceipts.h"

#include <algorithm>
#include <cctype>

namespace protocol {
namespace {

constexpr std::string_view kSocialTokenPrefix = "social-stand-in:";
constexpr unsigned kSocialPictureCount = 4;

}  // namespace

std::string TestTransactionId(std::string_view itemId, std::string_view unique) {
    return "test:" + std::string(itemId) + ":" + std::string(unique);
}

bool IsTestTransactionOf(std::string_view transactionId, std::string_view itemId) {
    // The prefix ends in a colon, so item `gem` does not match `test:gems:1`; the size test
    // demands a non-empty unique part.
    const std::string prefix = TestTransactionId(itemId, "");
    return transactionId.size() > prefix.size() && transactionId.starts_with(prefix);
}

std::string SocialAccessToken(const SocialIdentity& identity) {
    return std::string(kSocialTokenPrefix) + identity.id + ":" + identity.fullName;
}

std::optional<SocialIdentity> ReadSocialAccessToken(std::string_view token) {
    if (!token.starts_with(kSocialTokenPrefix)) {
        return std::nullopt;
    }
    token.remove_prefix(kSocialTokenPrefix.size());
    // Splits at the first colon, since an id has none; the name may hold more of them, or be
    // empty.
    const auto colon = token.find(':');
    const std::string_view id = token.substr(0, colon);
    if (colon == std::string_view::npos || id.empty() ||
        !std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) != 0; })) {
        return std::nullopt;
    }
    return SocialIdentity{std::string(id), std::string(token.substr(colon + 1))};
}

std::string SocialPictureAddress(std::string_view socialId) {
    // The same id gives the same picture: `a1` sums to 97 + 49 = 146, and 146 % 4 picks
    // `SocialPicture.2`.
    unsigned sum = 0;
    for (const unsigned char c : socialId) {
        sum += c;
    }
    return "SocialPicture." + std::to_string(sum % kSocialPictureCount);
}

}  // namespace protocol
