#pragma once

#include <string>

#include "support/Driver.h"

/// Short cuts to where most tests begin.
namespace support {

/// Answers the age gate, the privacy notice and the permission that are on show now. Whether Play is shown.
bool AnswerFirstScreens(Driver& driver);
/// Answers the age gate, the privacy notice and the permission where they are asked, and waits for Play.
void PassFirstScreens(Driver& driver);

/// Marks the tutorial and every story scene of the loaded game as seen, and its first chapter as finished.
void SkipTheTutorial();

/// From a first start to the home screen, as a named player who has seen the tutorial and every story scene and has
/// finished the first chapter.
void StartAsVeteran(Driver& driver, const std::string& name = "veteran");
/// From a restart of such a player to the home screen.
void ReturnHome(Driver& driver);
/// Closes every pop-up, and those that follow on them.
void CloseAllPopups(Driver& driver);

/// Taps through reward and card-pack reveals until none is left.
void FinishReveals(Driver& driver);

/// Plays one round of the fight on screen with whatever cards it can afford. False once the fight has a verdict.
bool PlayRound(Driver& driver);
/// Plays until the verdict, and returns it.
std::string PlayFight(Driver& driver);

}  // namespace support
