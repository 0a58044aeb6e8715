/*
 * Stores an event's values and decides whether they meet a trigger's requirements. Subclasses can
 * change only what happens on a missing key, or replace the whole test.
 */
#include "tools/events/GeneralEventParams.h"

#include <boost/core/demangle.hpp>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace tools {

GeneralEventParams& GeneralEventParams::With(const std::string& key, ParamValue value) {
    Add(key, std::move(value));
    return *this;
}

GeneralEventParams& GeneralEventParams::Finally(std::function<void()> continuation) {
    OnTriggerFinish = std::move(continuation);
    // Without this flag the continuation would be dropped when no trigger takes it over.
    CallOnTriggerFinishAlways = true;
    return *this;
}

const ParamValue* GeneralEventParams::Find(const std::string& key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : &entry->second;
}

bool GeneralEventParams::ParamsSuccess(const ParamValues& triggerParams) const {
    // An empty set of requirements accepts every event.
    for (const auto& [key, required] : triggerParams) {
        const ParamValue* carried = Find(key);
        if (!carried) {
            // The first missing key settles the result, so later requirements are not compared.
            return HandleKeyNotFound(key);
        }
        // Comparing texts lets values of different types match: the number 5 equals the text "5".
        // Absent values are ruled out first, because their text form is empty too.
        if (!carried->HasValue() || !required.HasValue() || carried->ToString() != required.ToString()) {
            return false;
        }
    }
    return true;
}

bool GeneralEventParams::HandleKeyNotFound(const std::string& key) const {
    spdlog::error("Parameter {} on trigger not found on triggerer {}, check for consistency in parameters", key,
                  boost::core::demangle(typeid(*this).name()));
    return false;
}

void GeneralEventParams::ThrowCastError(const std::string& key, const std::type_info& wanted) {
    throw std::invalid_argument(fmt::format("Trying to cast object in the dictionary with key {} to type {}", key,
                                            boost::core::demangle(wanted.name())));
}

}  // namespace tools
