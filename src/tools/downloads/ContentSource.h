#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tools {

/// A running download, for a progress display to read.
struct DownloadOperation {
    float percentComplete = 0;  ///< From 0 to 1.
    bool isDone = false;
};

/// Where content that is not on the device comes from. Each request answers once, in a later frame.
///
/// This base is the installed game, which has everything.
class ContentSource {
public:
    struct SizeAnswer {
        std::int64_t bytes = 0;  ///< Also 0 for a key that the catalogue does not know.
        std::optional<std::string> error;
    };

    virtual ~ContentSource() = default;
    virtual void GetDownloadSize(const std::string& address, std::function<void(const SizeAnswer&)> onAnswer);
    virtual std::shared_ptr<const DownloadOperation> Download(
        const std::string& address, std::function<void(const std::optional<std::string>& error)> onEnded);

    static ContentSource& Current();
    static void Use(std::shared_ptr<ContentSource> source);
};

}  // namespace tools
