#pragma once

#include <filesystem>
#include <optional>
#include <string>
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

/// What the game expects to find at a path of its data folder. A file that is written in place, such as the embedded
/// database's side files, must be reached by its own name only: a link of either kind would have those writes land
/// in another file.
enum class Expected { File, Folder, FileOfItsOwn };

/// Why what stands at `path` cannot be opened as the game's own file or folder, as "it is ...": something else in its
/// place, a link that leads nowhere or out of its folder (or any link, for a file of its own), or rights that keep
/// this game out. None when it can be, or
/// when nothing stands there.
std::optional<std::string> WhyUnusable(const std::filesystem::path& path, Expected expected = Expected::File);

/// Sets aside as damaged what stands at `path` when it cannot be used (see WhyUnusable), with a warning that calls it
/// `what`, and returns where it went; none when it can be used. Throws std::runtime_error, with a message for the
/// player that names it and says what to do, when it cannot even be moved.
std::optional<std::filesystem::path> SetAsideIfUnusable(const std::filesystem::path& path, std::string_view what,
                                                        Expected expected = Expected::File);

}  // namespace platform
