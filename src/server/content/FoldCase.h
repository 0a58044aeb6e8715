#pragma once

#include <string>
#include <string_view>

namespace server {

/// The UTF-8 text in lower case, for comparing names and codes.
std::string FoldCase(std::string_view text);

}  // namespace server
