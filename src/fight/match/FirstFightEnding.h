#pragma once

namespace fight {

/// What follows the very first fight: its story, the player's name, and the prologue over a black screen that then
/// leads home. A story scene counts as seen once it has closed, so a game stopped on the way tells the rest of it at
/// the next start, from the first scene not yet seen.
void TellTheFirstFightsEnding();
/// The first fight is over and its ending has not been told to its end.
bool IsTheFirstFightsEndingUntold();
/// The ending again, at a later start: what has been seen is not shown again, nor is a name asked for that was given.
void TellTheRestOfTheFirstFightsEnding();

}  // namespace fight
