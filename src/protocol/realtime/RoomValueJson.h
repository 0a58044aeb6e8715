#pragma once

#include "protocol/json/Json.h"
#include "protocol/realtime/RoomValue.h"

namespace protocol {

Json EncodeRoomValue(const RoomValue& value);
/// Anything that `EncodeRoomValue` does not write reads as no value.
RoomValue DecodeRoomValue(const Json& json);

Json EncodeRoomProperties(const RoomProperties& properties);
void MergeRoomProperties(RoomProperties& properties, const Json& changes);

}  // namespace protocol
