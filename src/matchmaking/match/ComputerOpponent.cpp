/*
 * Narrows the catalogue to the students allowed as an opponent, then draws one at random. The
 * result refers into the catalogue, which must outlive it.
 */
#include "matchmaking/match/ComputerOpponent.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace matchmaking {

const player::StaffData& PickComputerStudent(const std::vector<player::StaffData>& catalogue,
                                             player::StaffDojo dojoFilter, const std::string& ownStudentID,
                                             const std::function<bool(const std::string&)>& isOwned) {
    std::vector<const player::StaffData*> candidates;
    for (const player::StaffData& student : catalogue) {
        if (!student.specialStaff || isOwned(student.id)) {
            candidates.push_back(&student);
        }
    }
    const auto inDojo = [&](const player::StaffData* student) { return student->staffDojo == dojoFilter; };
    // Checked before erasing, so that a dojo without candidates cannot empty the list.
    if (dojoFilter != player::StaffDojo::None && std::ranges::any_of(candidates, inDojo)) {
        std::erase_if(candidates, std::not_fn(inDojo));
    }
    // The player's own student is always among the owned ones, so the list is never empty.
    const int count = static_cast<int>(candidates.size());
    const int drawn = engine::Random::Range(0, count);
    // With 3 candidates and the player's own at index 2, a draw of 2 wraps to 0; with a single
    // candidate it stays 0.
    return *candidates.at(candidates.at(drawn)->id == ownStudentID ? (drawn + 1) % count : drawn);
}

}  // namespace matchmaking
