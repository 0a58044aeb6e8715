#pragma once

#include <string>

#include "protocol/json/Json.h"

namespace protocol {

/// Why a backend call failed. `ServiceUnavailable` alone means "no answer": the call may or may not have been applied.
/// Every other code is a refusal, which changed nothing.
NAMED_ENUM(PlayFabErrorCode, InvalidRequest = 1, UnknownCall = 2, NotAuthenticated = 3, NotAllowed = 4,
           InternalError = 5, AccountNotFound = 10, InvalidName = 11, NameTaken = 12, InvalidSocialToken = 13,
           UnknownItem = 20, WrongPrice = 21, InsufficientFunds = 22, InvalidTransaction = 23,
           StaleStatisticVersion = 30, NoFriendRequest = 31, ServiceUnavailable = 1123)

struct PlayFabError {
    PlayFabErrorCode code = PlayFabErrorCode::InternalError;
    std::string message;
    std::string call;  ///< The name of the call that failed.

    /// The code's enumerator name, such as "ServiceUnavailable".
    std::string CodeName() const;
    /// One line for a log: the call, the code and the message.
    std::string Report() const;
    bool IsServiceUnavailable() const { return code == PlayFabErrorCode::ServiceUnavailable; }
};
BOOST_DESCRIBE_STRUCT(PlayFabError, (), (code, message, call))

}  // namespace protocol
