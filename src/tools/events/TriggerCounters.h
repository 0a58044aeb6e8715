#pragma once

#include <map>
#include <string>

namespace tools {

/// How often each limited trigger has fired. This base remembers for one run; the game supplies one that saves.
class TriggerCounters {
public:
    virtual ~TriggerCounters() = default;

    virtual int TimesSeen(const std::string& triggerID) const {
        const auto entry = _counts.find(triggerID);
        return entry == _counts.end() ? 0 : entry->second;
    }

    /// Returns the new count.
    virtual int Increment(const std::string& triggerID) { return ++_counts[triggerID]; }

private:
    std::map<std::string, int> _counts;
};

}  // namespace tools
