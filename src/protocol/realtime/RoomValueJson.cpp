/*
 * Turns room values and whole property maps into JSON and back. The type of the JSON value alone
 * tells which alternative to read, so no tag is written: text, integer, object for one custom
 * value, array for a list, null for none. Decoding reports bad input as an empty value, and
 * merging builds on that one value at a time.
 */
#include "protocol/realtime/RoomValueJson.h"

#include <boost/algorithm/hex.hpp>
#include <optional>
#include <utility>

namespace protocol {
namespace {

Json EncodeCustomValue(const CustomValue& value) {
    std::string hex;
    boost::algorithm::hex(value.bytes, std::back_inserter(hex));
    return {{"type", static_cast<std::uint8_t>(value.type)}, {"hex", std::move(hex)}};
}

// A missing field, a wrong type, an odd number of hex digits or a letter that is not hex throws
// inside, and all of these end as `nullopt`.
std::optional<CustomValue> DecodeCustomValue(const Json& json) {
    try {
        CustomValue value{static_cast<char>(json.at("type").get<std::uint8_t>()), {}};
        boost::algorithm::unhex(json.at("hex").get_ref<const std::string&>(), std::back_inserter(value.bytes));
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

Json EncodeRoomValue(const RoomValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return *number;
    }
    if (const auto* custom = std::get_if<CustomValue>(&value)) {
        return EncodeCustomValue(*custom);
    }
    if (const auto* list = std::get_if<std::vector<CustomValue>>(&value)) {
        // Starts as an explicit array, so that an empty list is written as [] and reads back as an
        // empty list, not as no value.
        Json array = Json::array();
        for (const CustomValue& element : *list) {
            array.push_back(EncodeCustomValue(element));
        }
        return array;
    }
    return nullptr;
}

RoomValue DecodeRoomValue(const Json& json) {
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_number_integer()) {
        // The range is checked at full width before narrowing. Unsigned numbers need their own
        // branch: 18446744073709551615 read as signed would be -1 and seem to fit.
        const bool fits = json.is_number_unsigned() ? std::in_range<std::int32_t>(json.get<std::uint64_t>())
                                                    : std::in_range<std::int32_t>(json.get<std::int64_t>());
        return fits ? RoomValue(json.get<std::int32_t>()) : RoomValue();
    }
    if (json.is_object()) {
        auto custom = DecodeCustomValue(json);
        return custom ? RoomValue(std::move(*custom)) : RoomValue();
    }
    if (json.is_array()) {
        std::vector<CustomValue> list;
        for (const Json& element : json) {
            auto custom = DecodeCustomValue(element);
            if (!custom) {
                // One bad element voids the whole list.
                return {};
            }
            list.push_back(std::move(*custom));
        }
        return list;
    }
    return {};
}

Json EncodeRoomProperties(const RoomProperties& properties) {
    Json object = Json::object();
    for (const auto& [key, value] : properties) {
        object[key] = EncodeRoomValue(value);
    }
    return object;
}

void MergeRoomProperties(RoomProperties& properties, const Json& changes) {
    if (!changes.is_object()) {
        return;
    }
    for (const auto& [key, value] : changes.items()) {
        // A null or unreadable value still takes its key and replaces the old value with an empty
        // one. Keys that the changes do not name stay as they are.
        properties[key] = DecodeRoomValue(value);
    }
}

}  // namespace protocol
