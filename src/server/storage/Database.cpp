#include "server/storage/Database.h"

#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/split.hpp>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <spdlog/spdlog.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include "server/storage/Migrations.h"

namespace server {
namespace {

std::string NamePlaceholders(std::string_view sql) {
    std::string named;
    int count = 0;
    for (const char c : sql) {
        named += c == '?' ? ":p" + std::to_string(++count) : std::string(1, c);
    }
    return named;
}

/// The driver's own message, without the statement and the bound values, which may hold a player's data.
[[noreturn]] void ThrowStorageError(const soci::soci_error& error) {
    const std::string message = error.get_error_message();
    throw StorageError(message.substr(0, message.find('\n')));
}

}  // namespace

struct Database::Connection {
    /// A statement with the variables that it is bound to.
    struct Prepared {
        Prepared(soci::session& session, std::string_view sql, std::vector<Parameter> first, std::size_t columns)
            : parameters(std::move(first)), row(columns), statement(session) {
            for (Parameter& parameter : parameters) {
                std::visit([this](auto& value) { statement.exchange(soci::use(value)); }, parameter);
            }
            for (std::string& cell : row) {
                statement.exchange(soci::into(cell));
            }
            statement.alloc();
            statement.prepare(NamePlaceholders(sql));
            statement.define_and_bind();
        }

        std::vector<Parameter> parameters;
        std::vector<std::string> row;
        soci::statement statement;
    };

    soci::session session;
    std::map<std::string, Prepared, std::less<>> statements;
};

namespace {

/// What a damaged file says of itself may hold any byte, which has no place in a log or on a terminal.
std::string Printable(std::string_view text) {
    std::string printable;
    for (const char c : text) printable += c >= ' ' && c <= '~' ? c : '?';
    return printable;
}

}  // namespace

DamagedDatabase::DamagedDatabase(std::filesystem::path damagedFile, const std::string& quotedFault)
    : StorageError(fmt::format("The database {} is damaged ({}). Put a backup in its place: see \"Backing up\" in "
                               "docs/server.md.",
                               damagedFile.string(), Printable(quotedFault))),
      file(std::move(damagedFile)),
      fault(Printable(quotedFault)) {}

Database::Database(std::string url) : _url(std::move(url)) {
    if (IsPostgres()) {
        Connect();
    } else {
        OpenWholeFile();
    }
    Migrate(*this);
}

namespace {

/// A new database is made only where there is no file. SQLite refuses by itself a file that does not begin as a
/// database, but not one of 0 bytes, nor one of 1 byte, which its Unix layer reports as empty: it would start afresh
/// on either. False when there is no file.
bool RefuseAnyFileButADatabase(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) {
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw DamagedDatabase(file, "it is not a file");
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return true;  // SQLite says what keeps it from the file.
    }
    static constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::string header(kHeader.size(), '\0');
    stream.read(header.data(), std::ssize(header));
    if (stream.gcount() == 0) {
        throw DamagedDatabase(file, "it is empty");
    }
    if (header != kHeader) {
        throw DamagedDatabase(file, "it does not begin as a database");
    }
    return true;
}

/// The first of the problems that SQLite's check lists, one a line under a heading for each database; all of them
/// go to the log's debug level.
std::string FirstProblem(const std::filesystem::path& file, const std::vector<std::tuple<std::string>>& verdict) {
    std::vector<std::string> problems;
    for (const auto& [text] : verdict) {
        std::vector<std::string> lines;
        boost::split(lines, text, [](char c) { return c == '\n'; });
        std::ranges::copy_if(lines, std::back_inserter(problems),
                             [](const std::string& line) { return !line.empty() && !line.starts_with("*** "); });
    }
    if (problems.empty()) {
        return "its check did not pass";
    }
    spdlog::debug("Every problem that the check found in {}: {}", file.string(),
                  Printable(boost::join(problems, "; ")));
    return problems.front();
}

/// On a connection of its own that only reads, since closing another would write the log into the file: a log from
/// another database would then be in it for good.
void CheckEveryPage(const std::filesystem::path& file) {
    std::vector<std::tuple<std::string>> verdict;
    try {
        soci::session session(*soci::factory_sqlite3(), "db=\"" + file.string() + "\" timeout=10 readonly=true");
        const soci::rowset<std::string> rows = session.prepare << "PRAGMA quick_check";
        std::ranges::transform(rows, std::back_inserter(verdict),
                               [](const std::string& row) { return std::tuple(row); });
    } catch (const soci::soci_error& error) {
        const std::string message = error.get_error_message();
        const std::string fault = message.substr(0, message.find('\n'));
        if (fault.find("malformed") == std::string::npos && fault.find("not a database") == std::string::npos) {
            ThrowStorageError(error);
        }
        throw DamagedDatabase(file, fault);
    }
    if (verdict.size() != 1 || std::get<0>(verdict.front()) != "ok") {
        throw DamagedDatabase(file, FirstProblem(file, verdict));
    }
}

[[noreturn]] void ThrowSystemError(const std::string& what, const std::filesystem::path& file) {
    throw StorageError(fmt::format("{} {}: {}", what, file.string(), std::strerror(errno)));
}

/// Held by whoever makes a database in a folder, so that two makers never share a draft. It goes with its process.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : _folder(folder), _descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (_descriptor < 0) ThrowSystemError("Cannot open the folder", folder);
        while (::flock(_descriptor, LOCK_EX) != 0) {
            if (errno != EINTR) {
                const int error = errno;
                ::close(_descriptor);
                errno = error;
                ThrowSystemError("Cannot lock the folder", folder);
            }
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { ::close(_descriptor); }

    /// Makes a rename in the folder last.
    void Sync() const {
        if (::fsync(_descriptor) != 0) ThrowSystemError("Cannot sync the folder", _folder);
    }

private:
    std::filesystem::path _folder;
    int _descriptor;
};

/// A draft and the files that SQLite keeps beside it.
void RemoveDraft(const std::filesystem::path& draft) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path file = draft.string() + suffix;
        if (::unlink(file.c_str()) != 0 && errno != ENOENT) ThrowSystemError("Cannot remove the draft", file);
    }
}

void SyncFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) ThrowSystemError("Cannot open", file);
    const bool synced = ::fsync(descriptor) == 0;
    const int error = errno;
    ::close(descriptor);
    errno = error;
    if (!synced) ThrowSystemError("Cannot sync", file);
}

/// Leaves `from` in place, and returns false, when `to` is there already.
bool RenameUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) ThrowSystemError("Cannot put the new database in place as", to);
    // A file system that cannot refuse to replace: the folder's lock keeps other servers from making one meanwhile.
    if (std::filesystem::exists(std::filesystem::symlink_status(to))) return false;
    if (::rename(from.c_str(), to.c_str()) != 0) ThrowSystemError("Cannot put the new database in place as", to);
    return true;
}

}  // namespace

/// Checked once, at start: a page that cannot be read would otherwise fail the calls that touch it, one at a time.
void Database::OpenWholeFile() {
    const std::filesystem::path file = _url.substr(_url.find(':') + 1);
    if (RefuseAnyFileButADatabase(file)) {
        CheckEveryPage(file);
    } else {
        MakeWholeFile(file);
    }
    Connect();
}

/// A kill at any moment leaves no database or a whole one: the new one is made under another name, and takes its
/// own only once it is migrated and on disk. A draft that a kill left is thrown away by the next maker.
void Database::MakeWholeFile(const std::filesystem::path& file) {
    const FolderLock lock(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
    if (std::filesystem::exists(std::filesystem::symlink_status(file))) {
        return;  // Another server made it meanwhile, or something stands in its place, which SQLite will name.
    }
    const std::filesystem::path draft = file.string() + ".new";
    RemoveDraft(draft);
    const std::string url = std::exchange(_url, "sqlite:" + draft.string());
    try {
        Connect();
        Migrate(*this);
        Value<std::int64_t>("PRAGMA wal_checkpoint(TRUNCATE)");
        _connection.reset();  // Which removes the draft's log, all of it being in the draft by now.
        _url = url;
        if (std::filesystem::exists(draft.string() + "-wal")) {
            throw StorageError("the new database's log was kept after it was closed");
        }
        SyncFile(draft);
        if (RenameUnlessTaken(draft, file)) lock.Sync();
        RemoveDraft(draft);
    } catch (...) {
        _connection.reset();
        _url = url;
        try {
            RemoveDraft(draft);
        } catch (const StorageError&) {
            // The next maker removes it; what went wrong first says more.
        }
        throw;
    }
}

Database::~Database() = default;

void Database::Connect() {
    if (IsPostgres() && !_url.starts_with("postgresql://") && !_url.starts_with("postgres://")) {
        throw StorageError("a database is named sqlite:PATH or postgresql://...");
    }
    auto connection = std::make_unique<Connection>();
    try {
        if (IsPostgres()) {
            connection->session.open(*soci::factory_postgresql(), _url);
            connection->session << "SET client_min_messages = warning";
        } else {
            connection->session.open(*soci::factory_sqlite3(),
                                     "db=\"" + _url.substr(_url.find(':') + 1) + "\" timeout=10");
            std::string journalMode;
            connection->session << "PRAGMA journal_mode = WAL", soci::into(journalMode);
            connection->session << "PRAGMA synchronous = FULL";
            connection->session << "PRAGMA foreign_keys = ON";
            connection->session << "PRAGMA cache_size = -16000";
        }
    } catch (const soci::soci_error& error) {
        ThrowStorageError(error);
    }
    _connection = std::move(connection);
}

Database::Outcome Database::Run(std::string_view sql, std::vector<Parameter> parameters, std::size_t columns) {
    auto& statements = _connection->statements;
    try {
        auto found = statements.find(sql);
        if (found == statements.end()) {
            found = statements.try_emplace(std::string(sql), _connection->session, sql, std::move(parameters), columns)
                        .first;
        } else {
            std::ranges::move(parameters, found->second.parameters.begin());
        }
        auto& [bound, row, statement] = found->second;
        Outcome outcome;
        if (columns == 0) {
            statement.execute(true);
            outcome.changedRows = statement.get_affected_rows();
            return outcome;
        }
        statement.execute(false);
        while (statement.fetch()) {
            std::ranges::move(row, std::back_inserter(outcome.cells));
        }
        return outcome;
    } catch (const soci::soci_error& error) {
        if (!IsPostgres()) {
            statements.erase(std::string(sql));  // A failed statement would keep its transaction from ending.
        }
        ThrowStorageError(error);
    }
}

void Database::ExecuteScript(const std::string& sql) {
    try {
        _connection->session << sql;
    } catch (const soci::soci_error& error) {
        ThrowStorageError(error);
    }
}

void Database::Begin() {
    if (!_connection) {
        Connect();
    }
    Execute(IsPostgres() ? "BEGIN" : "BEGIN IMMEDIATE");
}

void Database::Commit() {
    Execute("COMMIT");
}

void Database::Rollback() noexcept {
    if (!_connection) {
        return;
    }
    try {
        ExecuteScript("ROLLBACK");
    } catch (const StorageError&) {
        _connection.reset();  // Closing it rolls back just as well.
    }
}

}  // namespace server
