#pragma once

#include <QObject>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Keeps a second live game off a data folder, and nothing else. The file names the game that holds it and when
/// that game last said it was alive; a game refreshes it while it runs. A lock that no live game holds (its holder
/// gone from this machine, or silent for some minutes on any machine) is taken over, and a damaged one is set aside.
class DataFolderLock : public QObject {
public:
    /// What a lock file says.
    struct Holder {
        std::int64_t processId = 0;
        std::string host;
        std::string machine;
        /// Seconds since 1970 on the holder's clock.
        std::int64_t refreshed = 0;

        /// This process on this machine, now.
        static Holder OfThisGame();
        /// The text of a lock file, with a check that makes any change to it show.
        std::string Text() const;
        /// None when the text is cut short, changed, or not a lock at all.
        static std::optional<Holder> Read(std::string_view text);
    };

    /// How long a holder may stay silent and still be taken for alive, and how often this game speaks.
    static constexpr int kSilentSeconds = 5 * 60;
    static constexpr int kRefreshSeconds = 60;

    /// Takes the lock. Throws, with a message for the player, when another live game holds it or the folder cannot
    /// be written.
    explicit DataFolderLock(std::filesystem::path file);
    /// Lets the folder go.
    ~DataFolderLock() override;

    /// Lets the folder go now, for the end of a quit; the lock stays let go.
    void Release();

private:
    enum class Outcome { Taken, Retry, HeldByLiveGame };

    Outcome TryToTake();
    bool IsAlive(const Holder& holder, bool lockedHere) const;
    void Write(const Holder& holder);
    void RefreshWhenDue();

    std::filesystem::path _file;
    int _descriptor = -1;
    double _nextRefresh = 0;
};

}  // namespace platform
