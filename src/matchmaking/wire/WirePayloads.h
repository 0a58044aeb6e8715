#pragma once

#include <optional>
#include <vector>

#include "matchmaking/wire/RsaPublicKey.h"
#include "player/state/CardState.h"
#include "player/state/FightStaffState.h"

namespace matchmaking {

/// The one-byte codes under which the four payload types travel through the room service.
enum class PayloadType : std::uint8_t { Card = 'C', ByteArrays = 'L', Student = 'S', PublicKey = 'K' };

// Fields follow one another without padding. An int32 is little-endian; a text (UTF-8) or a byte array is its int32
// length and then its bytes, the length -1 standing for null. A card always gives the same bytes: they are signed.

Bytes Encode(const player::CardState& card);
Bytes Encode(const std::vector<Bytes>& arrays);
Bytes Encode(const player::FightStaffState& student);
Bytes Encode(const RsaPublicKey& key);

// A payload that is not exactly the fields of its type is refused. Null texts and arrays read as empty.

std::optional<player::CardState> DecodeCardState(const Bytes& payload);
std::optional<std::vector<Bytes>> DecodeByteArrays(const Bytes& payload);
std::optional<player::FightStaffState> DecodeFightStaffState(const Bytes& payload);
std::optional<RsaPublicKey> DecodePublicKey(const Bytes& payload);

}  // namespace matchmaking
