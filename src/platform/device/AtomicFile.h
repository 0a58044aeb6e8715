#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Replaces a file, readable by its owner only, so that a kill at any moment leaves the old or the new one.
/// Logs an error with the first reason and returns false when that fails, leaving no draft behind. Storage hears how
/// it went.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// The first FILE.WHY-N that is free, N counting from 1.
std::filesystem::path AsideName(const std::filesystem::path& file, std::string_view why);

/// Moves a file (or whatever stands in its place) out of the way as FILE.WHY-N, N being the first number free, and
/// returns where it went. Throws `std::filesystem::filesystem_error` when it cannot be moved.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view why = "damaged");

}  // namespace platform
