#pragma once

#include "engine/routines/Routine.h"

namespace fight {

struct FightingTallyModel;

/// Pays a fight's coins, energy, cards and stars again, up to the advert's multiplier, and writes the totals into the
/// model, which must outlive the routine. It ends when the backend has taken or refused the stars.
engine::Routine ProcessAndUpdateAdMultipliedBundle(FightingTallyModel* tally);

}  // namespace fight
