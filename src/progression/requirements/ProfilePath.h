#pragma once

#include <string>

namespace progression {

/// The whole number at a dotted path into the progress profile, as a `Custom` requirement names it.
///
/// A path starts with "Medals", "CurrentDojo", "CurrentDailyReward", "CurrentDailyCycle", "FightsTowardsReward",
/// "OwnedStaff", "OwnedCards", "ownedTrophies" or "PublicProfile" and goes on through keys and saved fields:
/// "OwnedStaff.Ilse.gamesWon", "PublicProfile.trophiesAmount". A student also has "NaturalLevel". What is absent or
/// not a number reads 0; an unknown start is also logged.
int ReadProfilePath(const std::string& path);

}  // namespace progression
