/*
 * Sets up the services that the game shares, joins it to a server and ends it in order. The
 * constructor provides the device, from which linking later takes the server's address and the
 * data folder. An empty address gives a server inside the process, any other a remote one.
 * Starting links before it loads the first scene, and stopping closes the embedded server before
 * it lets go of the data folder.
 */
#include "app/game/Game.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <spdlog/spdlog.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/embedded_server/EmbeddedLink.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/core/PerRun.h"
#include "platform/backend/RemoteLink.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "tools/connection/DisconnectionHandler.h"

namespace app {
namespace {

// In bytes, 1 MiB. Blocks from this size up are mapped on their own and go back to the system when
// freed.
constexpr int kLargestHeapBlock = 1 << 20;

}  // namespace

// Needs the Qt application to exist, since it asks for the program's folder. A program in
// /opt/game/bin finds its share folder at /opt/game/share.
Game::Options Game::DefaultOptions() {
    const std::filesystem::path programs = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path userData =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    return {
        .runtime = {.shareFolder = programs.parent_path() / "share"},
        .device = {
            .dataFolder = userData / "vantor-zel", .applicationVersion = VZ_VERSION, .isDebugBuild = VZ_DEBUG_BUILD}};
}

Game::Game(const Options& options) : _runtime(options.runtime) {
#ifdef __GLIBC__
    // Pictures are decoded on other threads. Left to itself, glibc serves large blocks from each thread's own heap
    // once the first ones have been freed, and keeps that memory after the screen that needed it has gone.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
    engine::Provide(std::make_unique<platform::Device>(options.device));
    _runtime.Window().setTitle(QString::fromStdString(platform::Device::ProductName()));
}

void Game::LinkToServer() {
    const platform::Device& device = platform::Device::Instance();
    if (device.ServerUrl().empty()) {
        // The last player id goes along so that an account made in a new database can keep it.
        engine::Provide<platform::ServerLink>(std::make_unique<EmbeddedLink>(
            engine::Assets::ContentFolder(), device.DataFolder() / "server.db",
            platform::Preferences::Instance().GetString(platform::Preferences::c_playerIdKey)));
    } else {
        engine::Provide<platform::ServerLink>(std::make_unique<platform::RemoteLink>(device.ServerUrl()));
    }
}

void Game::Stop() {
    platform::Preferences::Instance().Flush();
    platform::Preferences::OfDevice().Flush();
    // Null when the game plays on a remote server. Closing waits for the calls already asked, so
    // it comes before the folder that holds the database is released.
    if (EmbeddedLink* link = EmbeddedLink::Current()) link->Close();
    platform::Device::Instance().ReleaseDataFolder();
    spdlog::info("The game has ended in order");
    spdlog::default_logger()->flush();
}

void Game::Start() {
    // Subscribed before linking, so that a full device reported by the embedded server's calls
    // finds its listener.
    platform::Storage::OnFull.Subscribe(&_runtime, [] { tools::DisconnectionHandler::DeviceFull(); });
    LinkToServer();
    engine::Scenes::Load("InitScene", engine::LoadSceneMode::Single);
    engine::Scenes::InstantiatePersistent("DebugButtonView", engine::Depth::System);
}

}  // namespace app
