#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/backend/BackendCall.h"
#include "protocol/backend/PlayerProfileView.h"
#include "protocol/time/DateTime.h"

namespace protocol {

struct LoginResult {
    std::string PlayerId;
    std::optional<DateTime> LastLoginTime;  ///< Absent exactly on the login that created the account.
    std::string Session;                    ///< Kept by the client library, which sends it with every other call.
};
BOOST_DESCRIBE_STRUCT(LoginResult, (), (PlayerId, LastLoginTime, Session))

struct LoginWithAndroidDeviceIDRequest {
    BACKEND_CALL(LoginWithAndroidDeviceID, LoginResult);
    std::string TitleId;
    std::string AndroidDevice;
    std::string OS;
    std::string AndroidDeviceId;
    bool CreateAccount = true;
};
BOOST_DESCRIBE_STRUCT(LoginWithAndroidDeviceIDRequest, (), (TitleId, AndroidDevice, OS, AndroidDeviceId, CreateAccount))

/// Any player's public face.
struct GetPlayerProfileRequest {
    BACKEND_CALL(GetPlayerProfile, PlayerProfileView);
    std::string PlayerId;
};
BOOST_DESCRIBE_STRUCT(GetPlayerProfileRequest, (), (PlayerId))

struct RealtimeToken {
    std::string Token;
};
BOOST_DESCRIBE_STRUCT(RealtimeToken, (), (Token))

/// A reusable token that both the chat and the rooms accept for the caller.
struct GetPhotonAuthenticationTokenRequest {
    BACKEND_CALL(GetPhotonAuthenticationToken, RealtimeToken);
    std::string ApplicationId;
};
BOOST_DESCRIBE_STRUCT(GetPhotonAuthenticationTokenRequest, (), (ApplicationId))

struct DisplayNameResult {
    std::string DisplayName;
};
BOOST_DESCRIBE_STRUCT(DisplayNameResult, (), (DisplayName))

/// A name has 1 to 25 characters and is unique whatever its case.
struct UpdateUserTitleDisplayNameRequest {
    BACKEND_CALL(UpdateUserTitleDisplayName, DisplayNameResult);
    std::string DisplayName;
};
BOOST_DESCRIBE_STRUCT(UpdateUserTitleDisplayNameRequest, (), (DisplayName))

struct UpdateAvatarUrlRequest {
    BACKEND_CALL(UpdateAvatarUrl, EmptyResult);
    std::string ImageUrl;  ///< Stored verbatim: the avatar's address, "::", the frame.
};
BOOST_DESCRIBE_STRUCT(UpdateAvatarUrlRequest, (), (ImageUrl))

struct AccountInfo {
    std::string PlayerId;
    std::string FacebookId;  ///< Of the caller's own account only; empty when not linked.
    std::string FacebookFullName;
};
BOOST_DESCRIBE_STRUCT(AccountInfo, (), (PlayerId, FacebookId, FacebookFullName))

/// Finds an account by its name, whatever the case; without a name, the caller's own.
struct GetAccountInfoRequest {
    BACKEND_CALL(GetAccountInfo, AccountInfo);
    std::optional<std::string> TitleDisplayName;
};
BOOST_DESCRIBE_STRUCT(GetAccountInfoRequest, (), (TitleDisplayName))

struct CombinedInfo {
    std::string TitlePlayerAccountId;
};
BOOST_DESCRIBE_STRUCT(CombinedInfo, (), (TitlePlayerAccountId))

struct GetPlayerCombinedInfoRequest {
    BACKEND_CALL(GetPlayerCombinedInfo, CombinedInfo);
};
BOOST_DESCRIBE_STRUCT(GetPlayerCombinedInfoRequest, (), ())

struct SetProfileLanguageRequest {
    BACKEND_CALL(SetProfileLanguage, EmptyResult);
    std::string EntityId;
    std::string EntityType;
    std::string Language;
};
BOOST_DESCRIBE_STRUCT(SetProfileLanguageRequest, (), (EntityId, EntityType, Language))

struct LinkFacebookAccountRequest {
    BACKEND_CALL(LinkFacebookAccount, EmptyResult);
    std::string AccessToken;
    bool ForceLink = true;  ///< Takes the link away from any other account.
};
BOOST_DESCRIBE_STRUCT(LinkFacebookAccountRequest, (), (AccessToken, ForceLink))

struct UnlinkFacebookAccountRequest {
    BACKEND_CALL(UnlinkFacebookAccount, EmptyResult);
};
BOOST_DESCRIBE_STRUCT(UnlinkFacebookAccountRequest, (), ())

struct RegisterPushDeviceRequest {
    BACKEND_CALL(RegisterPushDevice, EmptyResult);
    std::string DeviceToken;
    bool SendConfirmation = true;
    std::string ConfirmationMessage;
};
BOOST_DESCRIBE_STRUCT(RegisterPushDeviceRequest, (), (DeviceToken, SendConfirmation, ConfirmationMessage))

}  // namespace protocol
