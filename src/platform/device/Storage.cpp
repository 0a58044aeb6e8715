#include "platform/device/Storage.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <spdlog/spdlog.h>

#include "engine/core/PerRun.h"

namespace platform {
namespace {

/// Less than this free, and a device that was full is taken to be full still, so that one small write that finds
/// room does not make the warning come and go.
constexpr std::uintmax_t kRoomToGrow = 4 << 20;

std::atomic<int> simulatedError = 0;

struct Fullness {
    bool full = false;
    bool failing = false;  // The last write failed, and not for want of room.
};

bool IsForWantOfRoom(int error) {
    return error == ENOSPC || error == EDQUOT;
}

void Apply(const std::filesystem::path& file, int error) {
    Fullness& state = engine::PerRun<Fullness>();
    const bool failing = error != 0;
    if (!IsForWantOfRoom(error) && std::exchange(state.failing, failing) != failing) {
        if (!failing) spdlog::info("The game saves on this device again");
        Storage::OnSavingChanged();
    }
    if (IsForWantOfRoom(error)) {
        if (std::exchange(state.full, true)) return;
        spdlog::warn("The device is full: {} and the rest of the game's files cannot be saved", file.string());
        Storage::OnFull();
    } else if (error == 0 && state.full && Storage::HasRoom(file)) {
        state.full = false;
        spdlog::info("The device has room again, and the game saves again");
    }
}

}  // namespace

bool Storage::IsFull() {
    return engine::PerRun<Fullness>().full;
}

bool Storage::IsSaving() {
    return !engine::PerRun<Fullness>().failing;
}

void Storage::ReportWrite(const std::filesystem::path& file, int error) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) return Apply(file, error);
    QMetaObject::invokeMethod(
        application, [file, error] { Apply(file, error); }, Qt::QueuedConnection);
}

bool Storage::HasRoom(const std::filesystem::path& path) {
    if (IsForWantOfRoom(simulatedError)) return false;
    std::error_code error;
    const auto space = std::filesystem::space(path.parent_path(), error);
    return error || space.available >= kRoomToGrow;  // What cannot be measured is not called full.
}

void Storage::SimulateFull(bool full) {
    simulatedError = full ? ENOSPC : 0;
}

void Storage::SimulateWriteError(int error) {
    simulatedError = error;
}

int Storage::SimulatedWriteError() {
    return simulatedError;
}

}  // namespace platform
