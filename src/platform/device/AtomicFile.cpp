#include "platform/device/AtomicFile.h"

#include <QFile>
#include <spdlog/spdlog.h>

namespace platform {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // Not QSaveFile: it waits for the disk, which a frame cannot.
    const std::filesystem::path draft = file.string() + ".new";
    QFile output(draft);
    const bool written = output.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner) &&
                         output.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && output.flush();
    std::error_code error;
    if (written) std::filesystem::rename(draft, file, error);
    if (written && !error) return true;
    spdlog::error("Could not write {}: {}", file.string(),
                  written ? error.message() : output.errorString().toStdString());
    return false;
}

std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view why) {
    for (int number = 1;; ++number) {
        const std::filesystem::path aside = fmt::format("{}.{}-{}", file.string(), why, number);
        if (std::filesystem::exists(std::filesystem::symlink_status(aside))) continue;
        std::filesystem::rename(file, aside);
        return aside;
    }
}

}  // namespace platform
