/*
 * Answers as a source with nothing left to fetch: no bytes, no error and a finished operation.
 * Both answers are posted rather than called directly, so the caller has its return value before
 * the callback runs.
 */
#include "tools/downloads/ContentSource.h"

#include "engine/core/Objects.h"
#include "engine/core/PerRun.h"

namespace tools {
namespace {

struct ChosenSource {
    std::shared_ptr<ContentSource> source = std::make_shared<ContentSource>();
};

}  // namespace

void ContentSource::GetDownloadSize(const std::string&, std::function<void(const SizeAnswer&)> onAnswer) {
    engine::Post(nullptr, [onAnswer = std::move(onAnswer)] { onAnswer({}); });
}

std::shared_ptr<const DownloadOperation> ContentSource::Download(
    const std::string&, std::function<void(const std::optional<std::string>&)> onEnded) {
    engine::Post(nullptr, [onEnded = std::move(onEnded)] { onEnded(std::nullopt); });
    return std::make_shared<DownloadOperation>(1.0f, true);
}

ContentSource& ContentSource::Current() {
    // The reference is good only while this source stays chosen, since Use drops the stored
    // ownership of the previous one.
    return *engine::PerRun<ChosenSource>().source;
}

void ContentSource::Use(std::shared_ptr<ContentSource> source) {
    engine::PerRun<ChosenSource>().source = std::move(source);
}

}  // namespace tools
