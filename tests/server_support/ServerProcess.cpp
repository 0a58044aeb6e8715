/*
 * Runs the server as a child process and learns its port from the first line it prints. The
 * constructor forks and blocks on a pipe until that line or the end of output. Stop signals the
 * child and reaps it, and the destructor does the same with SIGKILL if a child is left; an id
 * above zero marks one.
 */
#include "server_support/ServerProcess.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace server_support {

ServerProcess::ServerProcess(std::vector<std::string> arguments, const std::string& logFile, unsigned descriptorLimit) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vantor-zel-server");
    // Port 0 lets the kernel pick a free port, which is why it must be read back below.
    arguments.insert(arguments.begin(), {program, "--listen", "127.0.0.1:0"});
    std::vector<char*> argv;
    // argv points into these strings, so the vector must not change before execv.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (_id = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        if (!logFile.empty())
            dup2(open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), STDERR_FILENO);
        const rlimit limit{descriptorLimit, descriptorLimit};
        if (descriptorLimit > 0) setrlimit(RLIMIT_NOFILE, &limit);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // If the parent kept this end open, the read below would never see the end of output from a
    // child that died early.
    close(output[1]);
    std::string line;
    for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) line += letter;
    close(output[0]);
    if (!line.starts_with("Listening on")) {
        Stop(SIGKILL);
        throw std::runtime_error("the server did not start");
    }
    // A line that ends in ":40123" gives port 40123.
    _port = static_cast<std::uint16_t>(std::stoi(line.substr(line.rfind(':') + 1)));
}

ServerProcess::~ServerProcess() {
    if (_id > 0) Stop(SIGKILL);
}

int ServerProcess::Stop(int signal) {
    int status = 0;
    kill(_id, signal);
    // Clearing the id keeps the destructor from signalling a process that is already reaped.
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace server_support
