#pragma once

#include <string>

namespace progression {

class GodBoxElement;

/// The registry of what the tutorial can point at, by highlight id. An element leaves it when it is destroyed.
class GodBoxElementsManager {
public:
    /// The first registration of an id stays, unless a later one is forced.
    static void AddGodBoxElement(const std::string& id, GodBoxElement* element, bool force = false);
    /// Registers every id of the element's list.
    static void AddGodBoxElement(GodBoxElement* element, bool force = false);
    /// With `removeFromCollection` the id also leaves the list of the element that had it.
    static void RemoveGodBoxElement(const std::string& id, bool removeFromCollection = false);
    /// Unregisters the ids that the element holds; its list stays.
    static void RemoveGodBoxElement(GodBoxElement* element);
    /// Null when the id is not registered.
    static GodBoxElement* GetGodBoxElement(const std::string& id);
};

}  // namespace progression
