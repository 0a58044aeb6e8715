#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the local stand-ins for the platform's store and the social network hand the game, and the server reads back.
// None of it is secret: the stand-ins move no money and guard no account.

namespace protocol {

/// The id of one test purchase of an item. `unique` tells it from every other purchase.
std::string TestTransactionId(std::string_view itemId, std::string_view unique);
bool IsTestTransactionOf(std::string_view transactionId, std::string_view itemId);

struct SocialIdentity {
    std::string id;  ///< Letters and digits only.
    std::string fullName;
};

std::string SocialAccessToken(const SocialIdentity& identity);
std::optional<SocialIdentity> ReadSocialAccessToken(std::string_view token);
/// The packaged picture that stands for a social account.
std::string SocialPictureAddress(std::string_view socialId);

}  // namespace protocol
