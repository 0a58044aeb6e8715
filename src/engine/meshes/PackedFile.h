#pragma once

#include <QByteArray>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

/// Reads a packaged mesh or clip: a four-letter tag, then a deflated run of little-endian records.
/// Throws std::runtime_error when the file is missing, of another kind or cut short.
class PackedFile {
public:
    PackedFile(std::string_view key, std::string_view tag);
    /// The same for a file that is already found. Safe on any thread.
    static PackedFile OfFile(const std::filesystem::path& file, std::string_view tag);

    template <class Record>
    std::vector<Record> Read(std::size_t count) {
        const char* source = Take(count * sizeof(Record));
        std::vector<Record> records(count);
        if (count > 0) std::memcpy(records.data(), source, count * sizeof(Record));
        return records;
    }

    template <class Record>
    Record Read() {
        return Read<Record>(1).front();
    }

private:
    PackedFile() = default;
    void Open(const std::filesystem::path& file, std::string_view tag);
    const char* Take(std::size_t bytes);

    QByteArray _body;
    std::size_t _offset = 0;
};

}  // namespace engine
