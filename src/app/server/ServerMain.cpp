/*
 * Runs the shared server as a program of its own: command-line options fill two settings structs,
 * which go to a SocketServer together with the content. Log lines go to stderr, while stdout
 * carries the address it listens on. An exception while setting up or running the server is logged
 * and gives a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/resource.h>

#include "server/transport/SocketServer.h"

namespace {

/// Reads "HOST:PORT", where an IPv6 host is in brackets.
void ReadListenAddress(const std::string& address, server::SocketServerSettings& settings) {
    // The last colon parts host and port, so [::1]:8470 gives port 8470 and, once the brackets are
    // dropped, host ::1.
    const auto colon = address.rfind(':');
    const char* end = address.data() + address.size();
    // Without a colon, npos + 1 wraps to 0 and the whole text is parsed; the check below still
    // refuses it. It also refuses 80x, where parsing stops before the x.
    const auto [stop, error] = std::from_chars(address.data() + (colon + 1), end, settings.port);
    if (colon == std::string::npos || error != std::errc() || stop != end) {
        throw std::invalid_argument("--listen takes HOST:PORT");
    }
    settings.host = address.substr(0, colon);
    std::erase_if(settings.host, [](char c) { return c == '[' || c == ']'; });
}

void RequireFlag(const std::filesystem::path& contentFolder, const std::string& country) {
    const auto flag = contentFolder / "pictures" / "flags" / (country + ".webp");
    if (!exists(flag)) throw std::invalid_argument("--country needs the flag " + flag.string());
}

/// Each player holds up to three sockets in one game.
void AllowAllTheOpenFiles() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        // A process may raise its soft limit up to the hard one without privileges. If that fails,
        // the server goes on with the limit it had.
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

std::filesystem::path InstalledContent() {
    // Goes from the program's folder to its neighbour: /opt/vz/bin/server gives
    // /opt/vz/share/content. The /proc link is a Linux feature.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "content";
}

}  // namespace

int main(int argc, char** argv) {
    std::string listen = "127.0.0.1:8470";
    std::string contentFolder = InstalledContent();
    server::SocketServerSettings settings{.databaseUrl = "sqlite:vantor-zel-server.db"};
    server::BackendSettings backend{.clock = server::SystemTime};
    // The option is read as seconds with fractions and turned back into milliseconds after
    // parsing, so 0.25 becomes 250 ms.
    double patienceSeconds = std::chrono::duration<double>(settings.patience).count();

    CLI::App options("The shared server of Vantor Zel: backend, match rooms and chat.");
    // Applies to options added after it and shows their present values in the help, so the
    // defaults must be set before.
    options.option_defaults()->always_capture_default();
    options.add_option("--listen", listen, "HOST:PORT; port 0 picks a free one");
    options.add_option("--database", settings.databaseUrl, "sqlite:PATH or postgresql://...");
    options.add_option("--content", contentFolder, "The content folder");
    options.add_option("--country", backend.country, "The country code given to new players");
    options.add_option("--timeout", patienceSeconds, "Seconds after which a silent peer is dropped")
        ->check(CLI::Range(0.1, 3600.0));
    options
        .add_option("--connections-per-player", settings.connectionsPerPlayer,
                    "Connections to the rooms, and as many to the chat, that one player may hold; a newer one closes "
                    "the oldest")
        ->check(CLI::Range(1, 1000));
    options.add_flag("--allow-test-purchases", backend.allowTestPurchases,
                     "Deliver real-money items, although the purchase stand-in moves no money");
    CLI11_PARSE(options, argc, argv);

    spdlog::set_default_logger(spdlog::stderr_logger_mt("server"));
    spdlog::set_pattern("%Y-%m-%dT%H:%M:%S.%eZ %l %v", spdlog::pattern_time_type::utc);
    spdlog::cfg::load_env_levels();  // SPDLOG_LEVEL=debug adds the details.
    try {
        ReadListenAddress(listen, settings);
        settings.patience =
            std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(patienceSeconds));
        if (!backend.country.empty()) RequireFlag(contentFolder, backend.country);
        AllowAllTheOpenFiles();
        server::SocketServer server(std::make_shared<server::Content>(contentFolder, backend.clock()), settings,
                                    backend);
        // Asks the server for the port, as --listen may say 0. The flush lets a program reading
        // through a pipe see the line at once.
        fmt::print("Listening on http://{}:{}\n", listen.substr(0, listen.rfind(':')), server.Port());
        std::fflush(stdout);
        server.Run();
    } catch (const std::exception& error) {
        spdlog::critical("{}", error.what());
        return EXIT_FAILURE;
    }
    spdlog::info("Stopped");
    return EXIT_SUCCESS;
}
