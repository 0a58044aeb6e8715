#pragma once

#include <string>

#include "engine/widgets/Picture.h"

namespace tools {

struct CountryFlagsHandler {
    /// Shows the picture whose key is the country code; nothing for a country without one.
    static void LoadCountryFlag(const std::string& code, engine::Picture* flag);
};

}  // namespace tools
