#include "platform/device/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "platform/device/Storage.h"

namespace platform {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // Not QSaveFile: it waits for the disk, which a frame cannot.
    const std::filesystem::path draft = file.string() + ".new";
    int error = 0;  // The first one, which says why; what fails after it only follows from it.
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        error = errno;
    } else {
        error = Storage::SimulatedWriteError();
        for (std::size_t written = 0; error == 0 && written < bytes.size();) {
            const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
            if (count > 0) {
                written += static_cast<std::size_t>(count);
            } else if (count == 0 || errno != EINTR) {
                error = count == 0 ? ENOSPC : errno;
            }
        }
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
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside))) return aside;
    }
}

std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view why) {
    const std::filesystem::path aside = AsideName(file, why);
    std::filesystem::rename(file, aside);
    return aside;
}

}  // namespace platform
