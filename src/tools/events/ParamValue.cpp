/*
 * Converts a value to its matching text and to and from JSON. An enumerator is written as its name
 * and so comes back as a text: it still matches, but `As` with the enumeration type then yields
 * nothing.
 */
#include "tools/events/ParamValue.h"

namespace tools {

std::string ParamValue::ToString() const {
    if (const auto* flag = std::get_if<bool>(&_value)) {
        return *flag ? "True" : "False";
    }
    if (const auto* number = std::get_if<int>(&_value)) {
        return std::to_string(*number);
    }
    if (const auto* enumerator = std::get_if<Enumerator>(&_value)) {
        return enumerator->names->NameOf(enumerator->number);
    }
    return As<std::string>().value_or("");
}

protocol::Json ParamValue::WriteJson() const {
    if (const auto flag = As<bool>()) {
        return *flag;
    }
    if (const auto number = As<int>()) {
        return *number;
    }
    return HasValue() ? protocol::Json(ToString()) : protocol::Json();
}

void ParamValue::ReadJson(const protocol::Json& json) {
    if (json.is_boolean()) {
        _value = json.get<bool>();
    } else if (json.is_number_integer()) {
        _value = protocol::FromJson<int>(json);
    } else {
        // Anything else is kept as its JSON text, so 1.5 becomes "1.5".
        _value = json.is_string() ? json.get<std::string>() : json.dump();
    }
}

}  // namespace tools
