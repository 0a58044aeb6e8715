#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;

/// The game as a player starts it, in a process of its own, on a data folder of its own. It is ended with a kill
/// at the latest when the test is over.
class GameProgram {
public:
    GameProgram() {
        _process.setProcessChannelMode(QProcess::ForwardedChannels);
        _process.start(QCoreApplication::applicationDirPath() + "/vantor-zel",
                       {"--data-dir", QString::fromStdString(DataFolder().string())});
        _process.waitForStarted();
    }
    ~GameProgram() {
        _process.kill();
        _process.waitForFinished();
    }

    fs::path DataFolder() const { return _folder.path().toStdString(); }
    std::string Log() const {
        std::ifstream stream(DataFolder() / "logs/game.log");
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    bool IsRunning() const { return _process.state() == QProcess::Running; }

    /// Whether the log on disk holds a line while the game still runs, and so whatever ended it now.
    bool LogsWhileRunning(const QDeadlineTimer& deadline = QDeadlineTimer(std::chrono::seconds(60))) {
        while (IsRunning() && !deadline.hasExpired()) {
            if (Log().find('\n') != std::string::npos) return IsRunning();
            QThread::msleep(100);
        }
        return false;
    }

    void Signal(int signal) { ::kill(static_cast<pid_t>(_process.processId()), signal); }

    /// Whether it ended by itself, and with a success, within `seconds`.
    bool EndsInOrder(int seconds) {
        return _process.waitForFinished(seconds * 1000) && _process.exitStatus() == QProcess::NormalExit &&
               _process.exitCode() == 0;
    }

private:
    QTemporaryDir _folder;
    QProcess _process;
};

/// A crash is when the log matters most: what the session said is on disk within a second, not only at a warning or
/// at the end, so that a kill takes at most the last second with it.
TEST(TheGamesLog, KeepsTheSessionThroughAKill) {
    GameProgram game;
    ASSERT_TRUE(game.LogsWhileRunning()) << "the log on disk while the game runs:\n" << game.Log();
    const std::string written = game.Log();
    game.Signal(SIGKILL);
    EXPECT_FALSE(game.EndsInOrder(30));
    EXPECT_THAT(game.Log(), testing::StartsWith(written));
}

/// A log-out, an interrupt or a termination asks the game to quit as closing its window does: it ends in order,
/// says so, and lets its data folder go.
TEST(TheGame, EndsInOrderWhenTheSystemAsksItTo) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        GameProgram game;
        ASSERT_TRUE(game.LogsWhileRunning());
        game.Signal(signal);
        EXPECT_TRUE(game.EndsInOrder(30));
        EXPECT_THAT(game.Log(), testing::HasSubstr("The game has ended in order"));
        EXPECT_FALSE(fs::exists(game.DataFolder() / "lock"));
    }
}

}  // namespace
