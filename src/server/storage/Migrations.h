#pragma once

namespace server {

class Database;

/// Applies, in one transaction, the numbered migrations that the database has not had. Several processes may start at
/// once. Throws `StorageError` when the database is newer than this server.
void Migrate(Database& database);

}  // namespace server
