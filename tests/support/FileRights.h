#pragma once

#include <array>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/capability.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace support {

/// While it lives, the calling thread keeps to the rights of files and folders as any player's game does, even where
/// the tests run as root: it gives up overriding them. What that thread opens in the meantime, such as the files
/// that a game opens as it starts, meets the rights that a test sets.
class FileRightsHeld {
public:
    FileRightsHeld() {
        if (::syscall(SYS_capget, &_header, _before.data()) != 0) return;
        auto lowered = _before;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            lowered[capability / 32].effective &= ~(1U << (capability % 32));
        }
        _lowered = ::syscall(SYS_capset, &_header, lowered.data()) == 0;
    }
    ~FileRightsHeld() {
        if (_lowered) ::syscall(SYS_capset, &_header, _before.data());
    }
    FileRightsHeld(const FileRightsHeld&) = delete;
    FileRightsHeld& operator=(const FileRightsHeld&) = delete;

    /// Empty when a file that nobody may read cannot be read now; otherwise why not, for a test to skip with.
    static std::string WhyNotHeld(const std::filesystem::path& folder) {
        const std::filesystem::path probe = folder / "rights-probe";
        { std::ofstream(probe) << "x"; }
        std::filesystem::permissions(probe, std::filesystem::perms::none);
        const bool overridden = ::faccessat(AT_FDCWD, probe.c_str(), R_OK, AT_EACCESS) == 0;
        std::filesystem::remove(probe);
        return overridden ? "this process overrides the rights of files and cannot give that up, so a file that "
                            "nobody may read is read all the same"
                          : "";
    }

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> _before{};
    bool _lowered = false;
};

}  // namespace support
