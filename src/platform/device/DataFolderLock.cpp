/*
 * Keeps two games from using one data folder at once. The constructor tries to open, lock and
 * claim the lock file until it succeeds, finds a live holder or runs out of attempts; from then on
 * the end of a frame refreshes the file when due, and Release removes it. Two signs are combined:
 * the system's flock, and the holder's own text with process, host, machine and time, which
 * decides where flock cannot. Names and files can change between two steps, so the path is
 * compared with the open file again before it is relied on.
 */
#include "platform/device/DataFolderLock.h"

#include <QSysInfo>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/TextCheck.h"

namespace platform {
namespace {

constexpr const char* kFirstLine = "vantor-zel lock\n";
constexpr qsizetype kLockCheckLetters = 8;
// Bounds the retries when other games keep replacing the file, so that the start cannot hang.
constexpr int kLockAttempts = 8;

/// The lock speaks to other processes, which know the system's clock and not the game's.
std::int64_t LockSecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::optional<std::int64_t> LockNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12x" and an empty value give none, not 12 or 0.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string ReadLock(int descriptor) {
    std::string text;
    char buffer[512];
    for (off_t at = 0;;) {
        // pread takes its own position and leaves the descriptor's alone. A text of 700 bytes
        // comes as 512 and then 188.
        const ssize_t count = ::pread(descriptor, buffer, sizeof buffer, at);
        if (count <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(count));
        at += count;
    }
}

/// Whether the path still names the file that is open, which another game may have set aside or let go meanwhile.
bool StillNamed(int descriptor, const std::filesystem::path& file) {
    struct stat open {};
    struct stat named {};
    // The system's lock belongs to the file, not to its name. If game A removes the file while B
    // has it open, B can lock a file without a name while C creates and locks a new one, and both
    // would run. Device and inode together tell such files apart.
    return ::fstat(descriptor, &open) == 0 && ::lstat(file.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

std::string Describe(const DataFolderLock::Holder& holder) {
    return fmt::format("process {} on {}, last heard from {} s ago", holder.processId, holder.host,
                       LockSecondsNow() - holder.refreshed);
}

[[noreturn]] void RefuseUnwritable(const std::filesystem::path& folder, const std::string& why) {
    spdlog::error("The data folder's lock cannot be taken: {}", why);
    throw std::runtime_error("The data folder " + folder.string() + " cannot be written. Pass another --data-dir.");
}

}  // namespace

DataFolderLock::Holder DataFolderLock::Holder::OfThisGame() {
    return {::getpid(), QSysInfo::machineHostName().toStdString(), QSysInfo::machineUniqueId().toStdString(),
            LockSecondsNow()};
}

std::string DataFolderLock::Holder::Text() const {
    const std::string body =
        fmt::format("{}pid {}\nhost {}\nmachine {}\nrefreshed {}\n", kFirstLine, processId, host, machine, refreshed);
    // The check covers everything before it, the first line included, so a half-written or edited
    // text is recognised by Read.
    return body + "check " + TextCheck(body, kLockCheckLetters) + "\n";
}

std::optional<DataFolderLock::Holder> DataFolderLock::Holder::Read(std::string_view text) {
    // Searched from the end, so that "check " inside a host name is not taken for the last line.
    const auto checkAt = text.rfind("check ");
    if (checkAt == std::string_view::npos || !text.ends_with('\n') || !text.starts_with(kFirstLine)) return {};
    const std::string_view body = text.substr(0, checkAt);
    // The 6 skips "check " and the 7 adds the closing newline: with checkAt at 60 and eight
    // letters the text has 75 bytes, and 75 - 60 - 7 leaves 8. The newline demanded above keeps
    // this from going below zero.
    if (text.substr(checkAt + 6, text.size() - checkAt - 7) != TextCheck(body, kLockCheckLetters)) return {};

    Holder holder;
    std::optional<std::int64_t> processId;
    std::optional<std::int64_t> refreshed;
    for (std::string_view rest = body.substr(std::string_view(kFirstLine).size()); !rest.empty();) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        const auto space = line.find(' ');
        const std::string_view key = line.substr(0, space);
        const std::string_view value = space == std::string_view::npos ? "" : line.substr(space + 1);
        // Lines may come in any order, and an unknown key is passed over.
        if (key == "pid") processId = LockNumber(value);
        if (key == "refreshed") refreshed = LockNumber(value);
        if (key == "host") holder.host = value;
        if (key == "machine") holder.machine = value;
    }
    // IsAlive hands the process id to kill, where 0 and negative numbers mean groups of processes.
    // Host and machine may be missing.
    if (!processId || *processId <= 0 || !refreshed) return {};
    holder.processId = *processId;
    holder.refreshed = *refreshed;
    return holder;
}

DataFolderLock::DataFolderLock(std::filesystem::path file) : _file(std::move(file)) {
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        switch (TryToTake()) {
            case Outcome::Taken:
                // Subscribed only once the lock is held, so a failed attempt leaves no refresh
                // behind.
                engine::Runtime::Current().OnFrameEnd.Subscribe(this, &DataFolderLock::RefreshWhenDue);
                return;
            case Outcome::HeldByLiveGame:
                throw std::runtime_error("Another game is running on " + _file.parent_path().string() +
                                         ". Close it, or pass another --data-dir.");
            case Outcome::Retry: break;
        }
    }
    RefuseUnwritable(_file.parent_path(), "it changed under every attempt");
}

DataFolderLock::~DataFolderLock() {
    Release();
}

DataFolderLock::Outcome DataFolderLock::TryToTake() {
    // Creates the file when there is none, which then reads as empty and so has no earlier holder.
    // O_NOFOLLOW makes a link fail with ELOOP.
    const int descriptor = ::open(_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    const auto setAside = [this](const std::string& what) {
        try {
            spdlog::warn("The lock {} {} and was set aside as {}", _file.string(), what, SetAside(_file).string());
        } catch (const std::filesystem::filesystem_error& error) {
            RefuseUnwritable(_file.parent_path(), error.what());
        }
    };
    if (descriptor < 0) {
        // Saved at once, since the calls that follow may change errno before it is reported.
        const int error = errno;
        // A link is no lock, wherever it leads; and what stands there but cannot be opened is a damaged one.
        if (error == ELOOP) {
            setAside("could not be used (it is a link)");
        } else if (!SetAsideIfUnusable(_file, "The lock")) {
            RefuseUnwritable(_file.parent_path(), std::strerror(error));
        }
        return Outcome::Retry;
    }
    // Where the file system cannot lock, the holder's own word is all there is.
    const bool lockedHere = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    // Only this error means that another open file holds the lock. Any other leaves lockedHere
    // false, and the decision falls to the holder's text.
    if (!lockedHere && errno == EWOULDBLOCK) {
        ::close(descriptor);
        return Outcome::HeldByLiveGame;
    }
    // Needed after locking: the file may have lost its name between open and flock. The next
    // attempt opens whatever has the name by then.
    if (!StillNamed(descriptor, _file)) {
        ::close(descriptor);
        return Outcome::Retry;
    }
    if (const std::string text = ReadLock(descriptor); !text.empty()) {
        const auto holder = Holder::Read(text);
        if (!holder) {
            // Moved before the descriptor is closed, so that a lock taken above still covers the
            // file while its name changes.
            setAside("is damaged");
            ::close(descriptor);
            return Outcome::Retry;
        }
        if (IsAlive(*holder, lockedHere)) {
            ::close(descriptor);
            return Outcome::HeldByLiveGame;
        }
        spdlog::warn("The lock {} was left by a game that is gone ({}); this game takes it over", _file.string(),
                     Describe(*holder));
    }
    // Stays open for as long as the lock is held, because closing the descriptor would give up the
    // flock.
    _descriptor = descriptor;
    Write(Holder::OfThisGame());
    // The interval runs on the engine's time, while the text carries the system's clock for other
    // processes to compare.
    _nextRefresh = engine::Time::RealTime() + kRefreshSeconds;
    return Outcome::Taken;
}

bool DataFolderLock::IsAlive(const Holder& holder, bool lockedHere) const {
    const Holder self = Holder::OfThisGame();
    // The distance counts in both directions, so a time far in the future, as after a clock was
    // set back, is silence too.
    const bool silent = std::abs(self.refreshed - holder.refreshed) > kSilentSeconds;
    // The machine ids decide when both are known; otherwise the host names must do.
    const bool thisMachine =
        holder.machine.empty() || self.machine.empty() ? holder.host == self.host : holder.machine == self.machine;
    if (!thisMachine) return !silent;
    if (lockedHere) return false;  // A live holder on this machine would keep the file locked.
    // Signal 0 only asks whether the process exists, and EPERM means that it does but belongs to
    // another user. The number may since have gone to some other program, so a fresh time is
    // required as well.
    const bool running = ::kill(static_cast<pid_t>(holder.processId), 0) == 0 || errno == EPERM;
    return running && !silent;
}

/// In place and then cut to length, so that a full disk, which has no room for a new block, keeps the old words.
void DataFolderLock::Write(const Holder& holder) {
    const std::string text = holder.Text();
    // If the old text had 90 bytes and the new one has 88, the last 2 would stay behind the check
    // line and make Read reject the lock, so the file is cut. Writing in place also keeps the
    // inode, on which flock and StillNamed depend.
    if (::pwrite(_descriptor, text.data(), text.size(), 0) != std::ssize(text) ||
        ::ftruncate(_descriptor, static_cast<off_t>(text.size())) != 0) {
        spdlog::warn("The lock {} could not be refreshed: {}", _file.string(), std::strerror(errno));
    }
}

void DataFolderLock::RefreshWhenDue() {
    if (_descriptor < 0 || engine::Time::RealTime() < _nextRefresh) return;
    // Moved on before writing, so that a failing disk brings one warning per interval and not one
    // per frame.
    _nextRefresh = engine::Time::RealTime() + kRefreshSeconds;
    Write(Holder::OfThisGame());
}

void DataFolderLock::Release() {
    if (_descriptor < 0) return;
    // The name goes while the lock is still held, and only if it still means this file; otherwise
    // it could be another game's lock that is removed. The descriptor then becomes -1, which makes
    // a second Release do nothing.
    if (StillNamed(_descriptor, _file)) ::unlink(_file.c_str());
    ::close(std::exchange(_descriptor, -1));
}

}  // namespace platform
