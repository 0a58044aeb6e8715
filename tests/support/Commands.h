#pragma once

#include <ostream>
#include <string>

#include "support/Driver.h"

namespace support {

/// What RunCommand understands, for people.
extern const char* const kCommandHelp;

/// Does one line of a play-test script and prints what it has to say. Throws DriverError.
void RunCommand(Driver& driver, const std::string& line, std::ostream& output);

}  // namespace support
