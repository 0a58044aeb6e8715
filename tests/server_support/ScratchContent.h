#pragma once

#include <filesystem>
#include <string>

namespace server_support {

/// A temporary folder that holds a small, valid content folder, and has room for databases.
class ScratchContent {
public:
    ScratchContent();
    ScratchContent(const ScratchContent&) = delete;
    ~ScratchContent();

    const std::filesystem::path& Folder() const { return _folder; }
    std::string SqliteUrl() const { return "sqlite:" + (_folder / "server data.db").string(); }
    /// `file` is relative to the folder.
    void Write(const std::string& file, std::string_view text) const;

private:
    std::filesystem::path _folder;
};

}  // namespace server_support
