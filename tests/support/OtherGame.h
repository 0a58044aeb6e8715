#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <csignal>

#include "server_support/ServerProcess.h"
#include "support/Driver.h"

namespace support {

/// A second game in a process of its own, which takes play-test commands.
class OtherGame {
public:
    explicit OtherGame(const std::string& serverUrl) {
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _process.start(QCoreApplication::applicationDirPath() + "/playtest",
                       {"--server", QString::fromStdString(serverUrl), "--seed", "2"});
        _process.waitForStarted();
    }
    ~OtherGame() { Kill(); }

    void Do(const char* commands) {
        _process.write(commands);
        _process.waitForBytesWritten();
    }

    /// The next line that it prints. This game goes on meanwhile.
    std::string Answer(Driver& game) {
        const QDeadlineTimer deadline(std::chrono::minutes(2));
        while (!_process.canReadLine() && _process.state() == QProcess::Running && !deadline.hasExpired()) game.Step();
        return _process.readLine().trimmed().toStdString();
    }

    void Signal(int signal) { ::kill(static_cast<pid_t>(_process.processId()), signal); }

    void Kill() {
        _process.kill();
        _process.waitForFinished();
    }

private:
    QProcess _process;
};

/// A real server with an empty database. A test program that uses it links vz_server_support.
struct SharedServer {
    QTemporaryDir folder;
    server_support::ServerProcess server{{"--database", "sqlite:" + folder.filePath("server.db").toStdString()}};
};

}  // namespace support
