/*
 * Renders an error for people to read; a code outside the enumeration shows its number in place of
 * a name.
 */
#include "protocol/backend/PlayFabError.h"

namespace protocol {

std::string PlayFabError::CodeName() const {
    return EnumName(code);
}

std::string PlayFabError::Report() const {
    return call + ": " + CodeName() + " (" + std::to_string(static_cast<int>(code)) + "): " + message;
}

}  // namespace protocol
