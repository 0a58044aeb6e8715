#pragma once

#include <filesystem>

#include "engine/core/Event.h"

namespace platform {

/// Whether the device has room for the game's files. Every write of a file says how it went, from whatever thread;
/// the main thread hears once when the device has filled up, and again only after it has found room since.
class Storage {
public:
    /// Raised on the main thread when a write first fails for want of room.
    static inline engine::Event<> OnFull;

    /// A write has failed for want of room, and the device has not found any since.
    static bool IsFull();
    /// From any thread: `error` is 0 for a write that went through, or the system's error number.
    static void ReportWrite(const std::filesystem::path& file, int error);
    /// Whether the file system that holds `path` has room for the game's files to grow.
    static bool HasRoom(const std::filesystem::path& path);

    /// For tests, which cannot fill a disk: while set, every write of a file fails as on a full device.
    static void SimulateFull(bool full);
    static bool IsFullSimulated();
};

}  // namespace platform
