/*
 * Reads the record of a declined challenge and narrows its reason to the known text keys.
 */
#include "social/presence/PhotonChatMessage.h"

#include "protocol/backend/UntrustedJson.h"

namespace social {

ChallengeRequestDeclinedData ChallengeRequestDeclinedData::Read(std::string_view text) {
    // Unreadable text gives a default record, whose empty description becomes `kByUser` below.
    auto record = protocol::ReadUntrusted<ChallengeRequestDeclinedData>(text).value_or(ChallengeRequestDeclinedData());
    if (record.description != kUserIsSearching && record.description != kForVersion &&
        record.description != kForFriendStatus) {
        record.description = kByUser;
    }
    return record;
}

}  // namespace social
