#pragma once

#include <string>

namespace fight {
struct CompleteCardState;
}
namespace player {
struct StaffData;
}

namespace progression {

/// Whether the student can use the card: a wild card of their own skill tree, or a move that is not tied to the other
/// dojo.
bool CardFitsStudent(const fight::CompleteCardState& card, const player::StaffData& student);

}  // namespace progression
