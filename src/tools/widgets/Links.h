#pragma once

#include <string>

namespace tools {

/// Hands a web, mail or store address to the system. Where nothing on the device takes it, a toast says so and gives
/// the address, so that a tap on a link is never met with silence.
void OpenLink(const std::string& url);

}  // namespace tools
