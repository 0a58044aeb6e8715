/*
 * Brings a database's schema from whatever migration it has reached to the last one listed here.
 * Migrate opens one transaction, ApplyMissingMigrations runs the missing entries of kMigrations in
 * order, and the migrations table gets a row for each, so that the next start knows where to go
 * on. Where SQL is not enough, a function from kFills completes the data before that row is
 * written. Running it on a database that is up to date changes nothing.
 */
#include "server/storage/Migrations.h"

#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <utility>

#include "server/content/PlayerNames.h"
#include "server/storage/Database.h"

namespace server {
namespace {

// Migration n is entry n - 1. A released one is never edited: add the next. Times are ticks of 100 ns from year 1.
constexpr std::string_view kMigrations[] = {
    R"sql(
    CREATE TABLE players (
        id TEXT PRIMARY KEY,
        device_digest TEXT NOT NULL UNIQUE,
        last_login BIGINT NOT NULL,
        display_name TEXT NOT NULL DEFAULT '',
        name_key TEXT NOT NULL DEFAULT '',
        avatar_url TEXT NOT NULL DEFAULT '',
        country TEXT NOT NULL DEFAULT '',
        language TEXT NOT NULL DEFAULT '',
        social_id TEXT NOT NULL DEFAULT '',
        social_name TEXT NOT NULL DEFAULT '',
        push_token TEXT NOT NULL DEFAULT '');
    CREATE UNIQUE INDEX players_by_name ON players (name_key) WHERE name_key <> '';
    CREATE UNIQUE INDEX players_by_social_id ON players (social_id) WHERE social_id <> '';

    CREATE TABLE secrets (
        digest TEXT PRIMARY KEY,
        purpose TEXT NOT NULL,
        player_id TEXT NOT NULL REFERENCES players,
        expires BIGINT NOT NULL);
    CREATE INDEX secrets_by_player ON secrets (player_id, purpose, expires);

    CREATE TABLE answers (
        player_id TEXT NOT NULL REFERENCES players,
        request_id TEXT NOT NULL,
        call_name TEXT NOT NULL,
        answered BIGINT NOT NULL,
        body TEXT NOT NULL,
        PRIMARY KEY (player_id, request_id));

    CREATE TABLE balances (
        player_id TEXT NOT NULL REFERENCES players,
        currency TEXT NOT NULL,
        amount BIGINT NOT NULL CHECK (amount >= 0),
        PRIMARY KEY (player_id, currency));

    CREATE TABLE inventory (
        player_id TEXT NOT NULL REFERENCES players,
        instance_id TEXT NOT NULL,
        item_id TEXT NOT NULL,
        uses BIGINT NOT NULL,
        place BIGINT NOT NULL,
        PRIMARY KEY (player_id, instance_id));

    CREATE TABLE receipts (
        transaction_id TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES players,
        instance_id TEXT NOT NULL);

    CREATE TABLE user_data (
        player_id TEXT NOT NULL REFERENCES players,
        name TEXT NOT NULL,
        is_public BIGINT NOT NULL,
        content TEXT NOT NULL,
        PRIMARY KEY (player_id, name));

    CREATE TABLE statistic_values (
        player_id TEXT NOT NULL REFERENCES players,
        name TEXT NOT NULL,
        amount BIGINT NOT NULL,
        reached BIGINT NOT NULL,
        PRIMARY KEY (player_id, name));
    CREATE INDEX statistic_ranks ON statistic_values (name, amount DESC, reached, player_id);

    CREATE TABLE ranking_period (day BIGINT NOT NULL, version BIGINT NOT NULL);
    INSERT INTO ranking_period VALUES (0, 0);

    CREATE TABLE ranking_rewards (
        player_id TEXT NOT NULL REFERENCES players,
        day BIGINT NOT NULL,
        rewards TEXT NOT NULL,
        PRIMARY KEY (player_id, day));

    CREATE TABLE friendships (
        first_id TEXT NOT NULL REFERENCES players,
        second_id TEXT NOT NULL REFERENCES players,
        requester_id TEXT NOT NULL,
        confirmed BIGINT NOT NULL,
        since BIGINT NOT NULL,
        PRIMARY KEY (first_id, second_id));
    CREATE INDEX friendships_by_second ON friendships (second_id);

    CREATE TABLE claims (
        player_id TEXT NOT NULL REFERENCES players,
        kind TEXT NOT NULL,
        name TEXT NOT NULL,
        PRIMARY KEY (player_id, kind, name))
    )sql",
    // How many of a player's changes have been stored, so that a game can tell a server that has lost some.
    R"sql(
    ALTER TABLE players ADD COLUMN commits BIGINT NOT NULL DEFAULT 0
    )sql",
    // Each of a player's answers is numbered in the order stored, so that the oldest can be forgotten cheaply.
    R"sql(
    ALTER TABLE answers ADD COLUMN number BIGINT NOT NULL DEFAULT 0;
    UPDATE answers SET number = ordered.place
        FROM (SELECT player_id, request_id,
                     ROW_NUMBER() OVER (PARTITION BY player_id ORDER BY answered, request_id) AS place
              FROM answers) AS ordered
        WHERE answers.player_id = ordered.player_id AND answers.request_id = ordered.request_id;
    CREATE UNIQUE INDEX answers_in_order ON answers (player_id, number)
    )sql",
    // What each name looks like, so that a new name can be held against the look of those taken.
    R"sql(
    ALTER TABLE players ADD COLUMN name_skeleton TEXT NOT NULL DEFAULT '';
    CREATE INDEX players_by_look ON players (name_skeleton) WHERE name_skeleton <> ''
    )sql",
    // The size of each answer, and what a player's answers hold together, so that it can be bounded without reading
    // them.
    R"sql(
    ALTER TABLE answers ADD COLUMN bytes BIGINT NOT NULL DEFAULT 0;
    UPDATE answers SET bytes = LENGTH(body);
    ALTER TABLE players ADD COLUMN answer_bytes BIGINT NOT NULL DEFAULT 0;
    UPDATE players SET answer_bytes = (SELECT COALESCE(SUM(bytes), 0) FROM answers WHERE answers.player_id = players.id)
    )sql",
};

// Works out the look of names stored before migration 4 added the column. Players without a name
// are passed over: they keep the default '', which the index on that column leaves out.
void FillNameSkeletons(Database& database) {
    // Rows reads the whole result into memory first, so no query is still open on the table while
    // the loop updates it.
    for (const auto& [id, name] :
         database.Rows<std::string, std::string>("SELECT id, display_name FROM players WHERE name_key <> ''")) {
        database.Execute("UPDATE players SET name_skeleton = ? WHERE id = ?", NameSkeleton(name), id);
    }
}

/// What SQL cannot work out, run right after the migration of that number.
constexpr std::pair<std::size_t, void (*)(Database&)> kFills[] = {{4, FillNameSkeletons}};

// Expects an open transaction, which Migrate provides: the lock below lasts until that transaction
// ends, and a failure halfway is undone with it.
void ApplyMissingMigrations(Database& database) {
    if (database.IsPostgres()) {
        // Makes servers that start together on one database take turns: the second waits here,
        // then counts what the first has committed. SQLite needs no such step, since Begin already
        // takes its write lock with BEGIN IMMEDIATE.
        database.ExecuteScript("SELECT pg_advisory_xact_lock(1)");
    }
    database.ExecuteScript("CREATE TABLE IF NOT EXISTS migrations (number BIGINT PRIMARY KEY)");
    // The count serves as the number of the last migration applied, which holds because rows are
    // added one by one from 1 without gaps. A new database gives 0.
    const auto applied = database.Value<std::size_t>("SELECT COUNT(*) FROM migrations").value();
    // Checked before any migration runs, so a schema that this server does not know is left as it
    // was.
    if (applied > std::size(kMigrations)) {
        throw StorageError("the database was written by a newer server");
    }
    // With 3 rows in the table, this starts at 4: entry 3 adds the name_skeleton column,
    // FillNameSkeletons fills it, row 4 is written, and 5 follows in the same way.
    for (std::size_t number = applied + 1; number <= std::size(kMigrations); ++number) {
        std::vector<std::string> statements;
        // Cuts at every semicolon, even one inside a quoted text or an SQL comment, so a migration
        // may use them only between statements. The last statement goes without one, as it would
        // leave an empty statement to run.
        boost::split(statements, kMigrations[number - 1], [](char c) { return c == ';'; });
        for (const std::string& statement : statements) {
            database.ExecuteScript(boost::trim_copy(statement));
        }
        // A fill sees the schema as it stands after its own migration, before later ones, so it
        // may use only the columns that exist by then.
        for (const auto& [after, fill] : kFills) {
            if (after == number) fill(database);
        }
        // Written in the same transaction as the changes it stands for, so neither is ever stored
        // without the other.
        database.Execute("INSERT INTO migrations VALUES (?)", number);
    }
}

}  // namespace

// All missing migrations are stored together or not at all, as both SQLite and PostgreSQL can roll
// back changes to tables. The Database constructor calls this at each start, and MakeWholeFile
// calls it on the draft of a new file, after which the constructor's call finds nothing left to
// do.
void Migrate(Database& database) {
    // Stays outside the try block: if it fails, there is no transaction of ours to roll back.
    database.Begin();
    try {
        ApplyMissingMigrations(database);
        database.Commit();
    } catch (...) {
        // Rollback does not throw, so the caller gets the error that stopped the migration.
        database.Rollback();
        throw;
    }
}

}  // namespace server
