#pragma once

#include "player/staff/StaffDojo.h"
#include "support/Driver.h"

/// Finding the way about the game by touch alone.
namespace support {

/// An error that lists the open scenes and what can be touched.
DriverError Stranded(const Driver& driver, const std::string& doing);

/// Taps the first of these that can be touched now; false when none can.
bool TapAny(Driver& driver, std::initializer_list<const char*> names);
/// Taps the controls in turn, scrolling to each, and lets what it starts settle.
void TapInTurn(Driver& driver, std::initializer_list<std::string> names);

/// Reads every line, takes every reward and declines every offer until `arrived` holds with nothing more to answer.
void GoOnUntil(Driver& driver, const std::function<bool()>& arrived, const std::string& goal);
/// The same, leaving screen after screen, until nothing covers the home screen or the building.
void Settle(Driver& driver);

void GoHome(Driver& driver);
void EnterDojo(Driver& driver, player::StaffDojo dojo);

}  // namespace support
