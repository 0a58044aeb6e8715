#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace server_support {

/// A vantor-zel-server, from beside this program, on a free loopback port. It ends with this object or this process.
class ServerProcess {
public:
    /// Returns once it listens. Throws when it does not start. Its log goes to `logFile` when one is named. A
    /// `descriptorLimit` holds it to that many open files.
    explicit ServerProcess(std::vector<std::string> arguments, const std::string& logFile = {},
                           unsigned descriptorLimit = 0);
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    std::uint16_t Port() const { return _port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    pid_t Id() const { return _id; }
    /// Sends the signal and waits. Returns the exit code, or -1 when the signal killed it.
    int Stop(int signal);

private:
    pid_t _id = 0;
    std::uint16_t _port = 0;
};

}  // namespace server_support
