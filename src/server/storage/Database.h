#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace server {

/// The database could not do what was asked: a lost connection, a full disk, or a race with another process.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An SQLite file that cannot be read as a database. The message names the file and what to do about it.
class DamagedDatabase : public StorageError {
public:
    DamagedDatabase(std::filesystem::path damagedFile, const std::string& fault);

    std::filesystem::path file;
    std::string fault;
};

/// One connection to SQLite or PostgreSQL, for one thread at a time. Statements are written once for both, with "?"
/// for each bound value, and are prepared on first use. No column is ever null. Every failure is a `StorageError`.
class Database {
public:
    /// `url` is "sqlite:PATH" or "postgresql://...". Brings the schema up to date. Throws `DamagedDatabase` for an
    /// SQLite file that is not whole.
    explicit Database(std::string url);
    ~Database();

    bool IsPostgres() const { return !_url.starts_with("sqlite:"); }

    /// Returns the number of rows changed.
    template <class... Values>
    std::int64_t Execute(std::string_view sql, const Values&... values) {
        return Run(sql, {Bind(values)...}, 0).changedRows;
    }

    template <class... Columns, class... Values>
    std::vector<std::tuple<Columns...>> Rows(std::string_view sql, const Values&... values) {
        std::vector<std::tuple<Columns...>> rows;
        Outcome outcome = Run(sql, {Bind(values)...}, sizeof...(Columns));
        for (auto cell = outcome.cells.begin(); cell != outcome.cells.end();) {
            rows.push_back({Read<Columns>(*cell++)...});  // Braces evaluate from left to right.
        }
        return rows;
    }

    /// The only column of the first row.
    template <class Column, class... Values>
    std::optional<Column> Value(std::string_view sql, const Values&... values) {
        Outcome outcome = Run(sql, {Bind(values)...}, 1);
        return outcome.cells.empty() ? std::nullopt : std::optional(Read<Column>(outcome.cells.front()));
    }

    /// Starts a transaction, after connecting anew when the last one could not even be rolled back.
    void Begin();
    /// The transaction is durable when this returns.
    void Commit();
    void Rollback() noexcept;
    /// Runs statements without values, unprepared.
    void ExecuteScript(const std::string& sql);

private:
    using Parameter = std::variant<long long, std::string>;
    struct Outcome {
        std::vector<std::string> cells;
        std::int64_t changedRows = 0;
    };
    struct Connection;

    template <class T>
    static Parameter Bind(const T& value) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<long long>(value);
        } else {
            return std::string(value);
        }
    }

    template <class T>
    static T Read(std::string& cell) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(std::stoll(cell));
        } else {
            return std::move(cell);
        }
    }

    void Connect();
    void OpenWholeFile();
    void MakeWholeFile(const std::filesystem::path& file);
    Outcome Run(std::string_view sql, std::vector<Parameter> parameters, std::size_t columns);

    std::string _url;
    std::unique_ptr<Connection> _connection;
};

}  // namespace server
