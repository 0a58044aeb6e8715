/*
 * Runs the game as a desktop program: reads the command line, creates the Qt application, then
 * builds, starts, runs and stops the game within Play. Options left out stay empty strings; Play
 * then keeps the default data folder, and passes the server and picture host on as they are. An
 * exception from Play becomes one line on the terminal and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QUrl>
#include <chrono>
#include <iostream>
#include <spdlog/spdlog.h>

#include "app/game/Game.h"
#include "app/game/GameLog.h"
#include "engine/assets/Assets.h"

namespace {

constexpr double kShareOfScreen = 0.8;

// CLI11 takes an empty result as valid and other text as the reason for refusal. The scheme must
// be written out: in localhost:8470 Qt reads localhost as the scheme, so that is refused.
std::string CheckServerUrl(const std::string& text) {
    const QUrl url(QString::fromStdString(text));
    const bool usable = (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
    return usable ? "" : "expected an address such as http://localhost:8470";
}

/// Everything goes to the data folder's log; the terminal sees only what is wrong.
void LogTo(const std::filesystem::path& folder) {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.front()->set_level(spdlog::level::warn);
    if (auto log = app::OpenGameLog(folder)) sinks.push_back(std::move(log));
    // A kill, when the log matters most, costs at most its last second.
    spdlog::flush_on(spdlog::level::warn);
    // The periodic flush works on a thread of its own, so the sink list is complete before it
    // starts.
    spdlog::flush_every(std::chrono::seconds(1));
}

int Play(const std::string& dataFolder, const std::string& serverUrl, const std::string& pictureHost) {
    app::Game::Options options = app::Game::DefaultOptions();
    if (!dataFolder.empty()) options.device.dataFolder = dataFolder;
    options.device.serverUrl = serverUrl;
    options.device.pictureHost = pictureHost;
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * kShareOfScreen;
    // The largest window of the design's proportions that fits; on a free area of 1920 by 1080 it
    // stays within 1536 by 864.
    options.runtime.windowSize = engine::Stage::kDesignSize.toSize().scaled(room, Qt::KeepAspectRatio);

    app::Game game(options);
    // Opened only once the Game constructor has accepted the data folder.
    LogTo(options.device.dataFolder);
    if (const auto icon = engine::Assets::FileOf(engine::AssetKind::Picture, "WindowIcon")) {
        game.Runtime().Window().setIcon(QIcon(QString::fromStdString(*icon)));
    }
    game.Runtime().Window().setMinimumSize({640, 360});
    game.Start();
    const int code = game.Runtime().Run();
    game.Stop();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Vantor Zel: a card-fighting game.", "vantor-zel");
    std::string dataFolder;
    std::string serverUrl;
    std::string pictureHost;
    commandLine.add_option("--data-dir", dataFolder, "Where progress is kept (default ~/.local/share/vantor-zel)");
    commandLine.add_option("--server", serverUrl, "Play on a shared server in place of the embedded one")
        ->check(CheckServerUrl, "URL");
    commandLine.add_option("--picture-host", pictureHost,
                           "The one host that other players' pictures are downloaded from (default none)");
    commandLine.set_version_flag("--version", VZ_VERSION);
    commandLine.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format(
            "{}\nUsage: vantor-zel [--data-dir DIR] [--server URL] [--picture-host HOST] [--version] [--help]\n",
            error.what());
    });
    // Help, the version and a faulty option return from main here, before Qt needs a display.
    CLI11_PARSE(commandLine, argc, argv);

    // Components and their pictures are changed and drawn on the one thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    try {
        return Play(dataFolder, serverUrl, pictureHost);
    } catch (const std::exception& error) {
        std::cerr << "vantor-zel: " << error.what() << '\n';
        return 1;
    }
}
