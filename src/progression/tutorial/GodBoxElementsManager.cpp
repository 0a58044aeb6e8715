/*
 * Maps each highlight id to its element through a QPointer, so the entry of a destroyed element
 * reads as null and its id can be registered again without force.
 */
#include "progression/tutorial/GodBoxElementsManager.h"

#include <map>

#include "engine/core/PerRun.h"
#include "progression/tutorial/GodBoxElement.h"

namespace progression {

namespace {

struct HighlightRegistry : std::map<std::string, QPointer<GodBoxElement>> {};

}  // namespace

void GodBoxElementsManager::AddGodBoxElement(const std::string& id, GodBoxElement* element, bool force) {
    // Freeing the id first lets the check below pass. The earlier holder also loses it from its
    // list, so registering that list again does not claim it back.
    if (force) RemoveGodBoxElement(id, true);
    if (!element || GetGodBoxElement(id)) return;

    const QString listed = QString::fromStdString(id);
    if (!element->_godboxID.contains(listed)) element->_godboxID.append(listed);
    engine::PerRun<HighlightRegistry>()[id] = element;
}

void GodBoxElementsManager::AddGodBoxElement(GodBoxElement* element, bool force) {
    // Loops over a copy, since a forced call for an id the element already holds removes it from
    // the list and appends it again.
    for (const QString& id : QStringList(element->_godboxID)) AddGodBoxElement(id.toStdString(), element, force);
}

void GodBoxElementsManager::RemoveGodBoxElement(const std::string& id, bool removeFromCollection) {
    // Looked up before the erase, after which the holder could not be found by id.
    GodBoxElement* holder = GetGodBoxElement(id);
    if (holder && removeFromCollection) holder->_godboxID.removeAll(QString::fromStdString(id));
    engine::PerRun<HighlightRegistry>().erase(id);
}

void GodBoxElementsManager::RemoveGodBoxElement(GodBoxElement* element) {
    std::erase_if(engine::PerRun<HighlightRegistry>(),
                  [element](const auto& entry) { return entry.second == element; });
}

GodBoxElement* GodBoxElementsManager::GetGodBoxElement(const std::string& id) {
    const auto& registry = engine::PerRun<HighlightRegistry>();
    const auto found = registry.find(id);
    return found == registry.end() ? nullptr : found->second.data();
}

}  // namespace progression
