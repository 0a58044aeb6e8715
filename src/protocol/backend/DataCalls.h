#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/backend/BackendCall.h"

namespace protocol {

/// Texts by key. A key that was asked for and does not exist is left out.
struct TextTable {
    std::map<std::string, std::string> Data;
};
BOOST_DESCRIBE_STRUCT(TextTable, (), (Data))

struct GetTitleDataRequest {
    BACKEND_CALL(GetTitleData, TextTable);
    std::vector<std::string> Keys;
};
BOOST_DESCRIBE_STRUCT(GetTitleDataRequest, (), (Keys))

/// The private entry that "ResetProfile" leaves in place of the save document, until a new one is stored. A player
/// without a save document and without it never had one here, which is no reason to clear the device's copy.
inline constexpr const char* kProfileResetKey = "ProfileReset";
inline constexpr const char* kSaveDocumentKey = "PlayerData";

/// Of another player, only public entries are given.
struct GetUserDataRequest {
    BACKEND_CALL(GetUserData, TextTable);
    std::string PlayerId;           ///< Empty for the caller.
    std::vector<std::string> Keys;  ///< Empty for all.
};
BOOST_DESCRIBE_STRUCT(GetUserDataRequest, (), (PlayerId, Keys))

/// Replaces the named entries of the caller, all or none.
struct UpdateUserDataRequest {
    BACKEND_CALL(UpdateUserData, EmptyResult);
    std::map<std::string, std::string> Data;
    bool Public = false;
};
BOOST_DESCRIBE_STRUCT(UpdateUserDataRequest, (), (Data, Public))

}  // namespace protocol
