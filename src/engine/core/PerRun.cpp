/*
 * Keeps one object per type for the current run, in a map for lookup and in a list that owns the
 * objects in order of creation. EndRun empties both from the newest back.
 */
#include "engine/core/PerRun.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct RunStates {
    std::unordered_map<std::type_index, void*> byType;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> oldestFirst;
};

RunStates& States() {
    static auto* states = new RunStates;  // Outlives every static whose destructor might ask for it.
    return *states;
}

}  // namespace

void* detail::FindRunState(std::type_index type) {
    const auto found = States().byType.find(type);
    return found == States().byType.end() ? nullptr : found->second;
}

void detail::AddRunState(std::type_index type, std::shared_ptr<void> state) {
    States().byType[type] = state.get();
    States().oldestFirst.emplace_back(type, std::move(state));
}

void detail::MissingRunState(std::type_index type) {
    throw std::logic_error(std::string("Nothing has provided ") + type.name());
}

// The loop tests the list afresh each time, since a destructor may ask for state and so add some.
void EndRun() {
    while (!States().oldestFirst.empty()) {
        auto [type, state] = std::move(States().oldestFirst.back());
        States().oldestFirst.pop_back();
        // The entry in the map goes only after the destructor has run, so state can still be found
        // while it is being destroyed.
        state.reset();
        States().byType.erase(type);
    }
}

}  // namespace engine
