#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace protocol {

/// A payload of one of the game's own types: a one-byte type code and bytes that only the game reads.
struct CustomValue {
    char type = 0;
    std::vector<std::uint8_t> bytes;

    bool operator==(const CustomValue&) const = default;
};

/// What a property, an event or a remote call carries. Read it with `std::get_if`: it comes from another player.
using RoomValue = std::variant<std::monostate, std::string, std::int32_t, CustomValue, std::vector<CustomValue>>;
using RoomProperties = std::map<std::string, RoomValue>;

}  // namespace protocol
