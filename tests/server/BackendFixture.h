#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

#include "server/backend/Backend.h"
#include "server/backend/Secrets.h"
#include "server_support/Account.h"
#include "server_support/ScratchContent.h"

namespace server {

using server_support::Account;
using testing::ElementsAre;
using testing::IsEmpty;

/// Runs a test on SQLite, and on the PostgreSQL cluster that scripts/with-postgres names in VZ_TEST_POSTGRES.
class BackendFixture : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        url = scratch.SqliteUrl();
        if (GetParam() == "PostgreSQL") {
            const char* cluster = std::getenv("VZ_TEST_POSTGRES");
            if (!cluster) GTEST_SKIP() << "run it through scripts/with-postgres";
            const std::string schema = "test_" + std::to_string(std::random_device()());
            Database(cluster).ExecuteScript("CREATE SCHEMA " + schema);
            url = fmt::format("{}&options=-csearch_path%3D{}", cluster, schema);
        }
        transport = StartBackend();
    }

    /// Another backend on the same database, as another process would be.
    server_support::Transport StartBackend(bool allowTestPurchases = true) {
        const BackendSettings settings{[this] { return now; }, allowTestPurchases, "NL", 1};
        const auto backend = std::make_shared<Backend>(std::make_shared<Content>(scratch.Folder(), now), url, settings);
        return [backend](const std::string& call, const std::string& body) { return backend->Answer({call, body}); };
    }

    Account Player(const std::string& deviceId) { return {transport, deviceId}; }

    /// Runs `step` for one player on several backends at once.
    void Race(const Account& player, const std::function<void(Account&)>& step) {
        std::vector<Account> copies(4, player);
        for (Account& copy : copies) copy.transport = StartBackend();
        std::vector<std::jthread> threads;
        for (Account& copy : copies) threads.emplace_back([&] { step(copy); });
    }

    server_support::ScratchContent scratch;
    std::string url;
    protocol::DateTime now = protocol::DateTime::FromParts(2030, 1, 1, 12);
    server_support::Transport transport;
};

/// Puts beside an SQLite file the write-ahead log of another database, as a folder copied in pieces might.
inline void GiveForeignLog(const std::filesystem::path& file) {
    const std::string other = "sqlite:" + file.string() + ".other";
    {
        Database database(other);
        database.Begin();
        for (int row = 0; row < 2000; ++row) {
            database.Execute("INSERT INTO players (id, device_digest, last_login) VALUES (?, ?, 0)",
                             std::to_string(row), "other" + std::to_string(row));
        }
        database.Commit();
    }
    Database database(other);  // Which changes only some pages, so that its log does not make a whole database.
    database.Execute("UPDATE players SET display_name = ?", std::string(90, 'o'));
    std::filesystem::copy_file(file.string() + ".other-wal", file.string() + "-wal",
                               std::filesystem::copy_options::overwrite_existing);
}

#define ON_BOTH_DATABASES(Suite)                                                 \
    class Suite : public BackendFixture {};                                      \
    INSTANTIATE_TEST_SUITE_P(On, Suite, testing::Values("SQLite", "PostgreSQL"), \
                             [](const auto& instance) { return instance.param; })

}  // namespace server
