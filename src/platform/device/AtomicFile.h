#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Replaces a file, readable by its owner only, so that a kill at any moment leaves the old or the new one.
/// Logs an error and returns false when that fails.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
