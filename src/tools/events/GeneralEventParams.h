#pragma once

#include <functional>
#include <string>

#include "tools/events/EventParamsConstants.h"
#include "tools/events/ParamValue.h"

namespace tools {

using ParamValues = protocol::OrderedMap<std::string, ParamValue>;

/// The parameters of one raised game event, and what its raiser wants to run once the reaction is over.
class GeneralEventParams {
public:
    GeneralEventParams() = default;
    GeneralEventParams(const GeneralEventParams&) = default;
    GeneralEventParams& operator=(const GeneralEventParams&) = default;
    virtual ~GeneralEventParams() = default;

    /// Runs `OnTriggerFinish` at once when no trigger takes it over.
    bool CallOnTriggerFinishAlways = false;
    /// Taken over by the one trigger that is not parallel, and run when that trigger's owner reports its end.
    std::function<void()> OnTriggerFinish;

    void Add(const std::string& key, ParamValue value) { _values[key] = std::move(value); }

    /// `Add`, for use inside the call that raises the event.
    GeneralEventParams& With(const std::string& key, ParamValue value);
    /// Sets a continuation that always runs: after the reaction, or at once when there is none.
    GeneralEventParams& Finally(std::function<void()> continuation);

    bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
    const ParamValue* Find(const std::string& key) const;
    const ParamValues& Values() const { return _values; }

    /// The value under the key, or the fallback without one. Throws when the value is of another type.
    template <class T>
    T Get(const std::string& key, T fallback = {}) const {
        const ParamValue* value = Find(key);
        if (!value || !value->HasValue()) {
            return fallback;
        }
        if (auto typed = value->As<T>()) {
            return *std::move(typed);
        }
        ThrowCastError(key, typeid(T));
    }

    /// Whether every required key is carried with a value of the same text form.
    virtual bool ParamsSuccess(const ParamValues& triggerParams) const;

protected:
    /// A requirement on a key that the event does not carry is a mistake in the trigger's data.
    virtual bool HandleKeyNotFound(const std::string& key) const;

private:
    [[noreturn]] static void ThrowCastError(const std::string& key, const std::type_info& wanted);

    ParamValues _values;
};

}  // namespace tools
