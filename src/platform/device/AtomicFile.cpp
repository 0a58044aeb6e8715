/*
 * Replaces files through a draft and a rename, and moves out of the way whatever stands at a path
 * but cannot be used. WhyUnusable judges a path without changing it; SetAsideIfUnusable acts on
 * that verdict through SetAside, which takes its free name from AsideName. Failures of a write are
 * logged and returned, while a thing that cannot be moved ends in an exception, since the path
 * stays blocked.
 */
#include "platform/device/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <stdexcept>
#include <unistd.h>

#include "platform/device/Storage.h"

namespace platform {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // Not QSaveFile: it waits for the disk, which a frame cannot.
    const std::filesystem::path draft = file.string() + ".new";
    // Kept in a variable because close, unlink and the report may change errno before the message
    // is made.
    int error = 0;  // The first one, which says why; what fails after it only follows from it.
    // The draft lies beside the file, so the rename stays within one file system. O_TRUNC empties
    // a draft that an earlier kill left behind.
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        error = errno;
    } else {
        // A simulated error skips the loop and then takes the same way as a real one: close,
        // unlink, report.
        error = Storage::SimulatedWriteError();
        for (std::size_t written = 0; error == 0 && written < bytes.size();) {
            // A write may take only part of the bytes: of 10, it may take 4, and the next turn
            // offers the other 6. An interrupted call is simply repeated, while a count of 0 is
            // treated as a full disk, or the loop would never end.
            const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
            if (count > 0) {
                written += static_cast<std::size_t>(count);
            } else if (count == 0 || errno != EINTR) {
                error = count == 0 ? ENOSPC : errno;
            }
        }
        // Some write errors appear only on closing, so this is checked before the rename lets the
        // draft take the file's place.
        if (::close(descriptor) != 0 && error == 0) error = errno;
        if (error == 0 && ::rename(draft.c_str(), file.c_str()) != 0) error = errno;
        if (error != 0) ::unlink(draft.c_str());  // Half a file is worth nothing, and takes the room that is short.
    }
    Storage::ReportWrite(file, error);
    if (error == 0) return true;
    spdlog::error("Could not write {}: {}", file.string(), std::strerror(error));
    return false;
}

std::filesystem::path AsideName(const std::filesystem::path& file, std::string_view why) {
    for (int number = 1;; ++number) {
        const std::filesystem::path aside = fmt::format("{}.{}-{}", file.string(), why, number);
        // Looks at the name itself and not through a link, so a link that leads nowhere also
        // counts as taken. With save.damaged-1 present, save gets save.damaged-2.
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside))) return aside;
    }
}

std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view why) {
    const std::filesystem::path aside = AsideName(file, why);
    // Renaming a link moves the link and leaves its target where it is.
    std::filesystem::rename(file, aside);
    return aside;
}

std::optional<std::string> WhyUnusable(const std::filesystem::path& path, Expected expected) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status own = fs::symlink_status(path, error);
    // Asked before the error, which can be set for a missing path too. Nothing there is no
    // hindrance, as the game can create the file.
    if (own.type() == fs::file_type::not_found) return std::nullopt;
    if (error) return "it cannot be looked at: " + error.message();
    const bool ofItsOwn = expected == Expected::FileOfItsOwn;
    if (ofItsOwn && fs::is_symlink(own)) return "it is a link";
    if (ofItsOwn && fs::is_regular_file(own) && fs::hard_link_count(path, error) > 1) return "it has other names";
    fs::file_status reached = own;
    if (fs::is_symlink(own)) {
        // What SQLite or a write would make or change through it lies wherever it leads.
        reached = fs::status(path, error);
        if (!fs::exists(reached)) return "it is a link that leads nowhere";
        // Both sides are resolved, so a data folder that is itself reached through a link still
        // compares equal. In it, a link from a to b passes, and one from a to ../other/b does not.
        // A failure to resolve the target counts as leading out.
        const fs::path folder = fs::weakly_canonical(fs::absolute(path).parent_path(), error);
        if (fs::canonical(path, error).parent_path() != folder || error) return "it is a link out of its folder";
    }
    const bool folder = expected == Expected::Folder;
    if (folder && !fs::is_directory(reached)) return "it is not a folder";
    if (!folder && !fs::is_regular_file(reached))
        return fs::is_directory(reached) ? "it is a folder" : "it is not a file";
    // By the rights that an open would be given, which are not those of the real user that plain access() asks for.
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK | (folder ? X_OK : 0), AT_EACCESS) != 0) {
        return fmt::format("it cannot be opened: {}", std::strerror(errno));
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> SetAsideIfUnusable(const std::filesystem::path& path, std::string_view what,
                                                        Expected expected) {
    // Settled before the move, after which the path would be empty and the reason lost. No reason
    // means that nothing is touched.
    const auto why = WhyUnusable(path, expected);
    if (!why) return std::nullopt;
    try {
        const std::filesystem::path aside = SetAside(path);
        spdlog::warn("{} {} could not be used ({}) and was set aside as {}", what, path.string(), *why, aside.string());
        return aside;
    } catch (const std::filesystem::filesystem_error& error) {
        throw std::runtime_error(
            fmt::format("{} {} cannot be used ({}), and the game cannot move it out of the way: "
                        "{}. Move it away yourself, or pass another --data-dir.",
                        what, path.string(), *why, error.code().message()));
    }
}

}  // namespace platform
