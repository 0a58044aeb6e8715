/*
 * Plays the game by commands from standard input, one to a line, and writes their output to
 * standard output and the game's problems to standard error. The exit code is 0 only if no command
 * failed and no problem was reported.
 */
#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <iostream>

#include "support/Commands.h"

namespace {

/// Problems that the game reports fail the run but do not end it, so that a faulty screen can still be looked at.
int Play(const support::Driver::Options& options, const std::string& scene) {
    support::Driver driver(options);
    if (!scene.empty()) driver.Show("Item { anchors.fill: parent; " + scene + " }");
    bool clean = true;
    for (std::string line; std::getline(std::cin, line);) {
        std::string failure;
        try {
            support::RunCommand(driver, line, std::cout);
        } catch (const support::DriverError& error) {
            // The failure is held back until the log is printed, as the game's own reports may
            // explain it. Only then does it end the run.
            failure = error.what();
        }
        // Lets a program that feeds commands through a pipe read each result before it sends the
        // next line.
        std::cout.flush();
        for (const std::string& problem : driver.Log().Take()) {
            std::cerr << line << ": the game reported: " << problem << '\n';
            clean = false;
        }
        if (!failure.empty()) throw support::DriverError(line + ": " + failure);
    }
    return clean ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    support::Driver::Options options{.throwsOnProblems = false};
    std::pair size(1920, 1080);
    std::string scene;
    CLI::App commandLine("Plays the game by commands read from standard input.", "playtest");
    commandLine.add_option("--data-dir", options.dataFolder, "The data folder (default: a temporary one)");
    commandLine.add_option("--server", options.serverUrl, "A shared server");
    commandLine.add_option("--seed", options.seed, "The seed of all chance");
    commandLine.add_flag("--draw", options.draw, "Draw, so that pictures can be taken");
    commandLine.add_option("--size", size, "The window, as WxH")->delimiter('x')->check(CLI::Range(200, 4000));
    commandLine.add_option("--qml", scene, "Show these QML items in place of the game");
    commandLine.footer(support::kCommandHelp);
    CLI11_PARSE(commandLine, argc, argv);
    options.windowSize = {size.first, size.second};
    // With `--qml` the game itself is not started, and Play shows the given items instead.
    options.start = scene.empty();

    // Comes before QGuiApplication, which settles its platform while it is constructed.
    support::Driver::PrepareProcess(options.draw);
    const QGuiApplication application(argc, argv);
    try {
        return Play(options, scene);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
