#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gmock/gmock.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Driver.h"

extern char** environ;

namespace {

/// A display of the process's own, on which Mesa's CPU rasteriser draws; it goes when the process ends.
class OwnDisplay {
public:
    OwnDisplay() {
        int ends[2];
        if (pipe(ends) != 0) Fail("no pipe for the display's number");
        const std::string fd = std::to_string(ends[1]);
        const char* arguments[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                                   "2560x1440x24", "-nolisten",  "tcp",      nullptr};
        if (posix_spawnp(&_server, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            Fail("Xvfb could not be started; scripts/test installs it");
        }
        close(ends[1]);
        FILE* number = fdopen(ends[0], "r");
        int display = -1;
        if (!number || std::fscanf(number, "%d", &display) != 1) Fail("Xvfb gave no display");
        std::fclose(number);
        setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    }
    ~OwnDisplay() {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

private:
    [[noreturn]] static void Fail(const char* why) {
        std::fprintf(stderr, "error: %s\n", why);
        std::exit(1);
    }

    pid_t _server = 0;
};

}  // namespace

// The tests of this program look at what is drawn, so each process draws on a display of its own.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const OwnDisplay display;
    support::Driver::PrepareProcess(true);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
