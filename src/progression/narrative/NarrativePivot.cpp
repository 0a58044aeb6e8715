/*
 * Looks up a pivot by comparing ids over the NarrativePivot objects found, stopping at the first
 * match.
 */
#include "progression/narrative/NarrativePivot.h"

namespace progression {

NarrativePivot* NarrativePivot::GetPivot(const std::string& id) {
    if (id.empty()) return nullptr;
    for (NarrativePivot* pivot : engine::FindObjectsOfType<NarrativePivot>(true)) {
        if (pivot->_pivotID.toStdString() == id) return pivot;
    }
    return nullptr;
}

}  // namespace progression
