#include "engine/clips/Clip.h"

#include <spdlog/spdlog.h>

#include "engine/core/PerRun.h"
#include "engine/meshes/PackedFile.h"

namespace engine {
namespace {

constexpr float kStoredUnit = 2048;

struct ClipHeader {
    std::uint32_t frames, channels;
    float frameRate, loopStart;
};

struct LoadedClips {
    std::map<std::string, std::shared_ptr<const Clip>> byKey;
};

}  // namespace

Clip::Clip(const std::string& key) {
    PackedFile file(key, "VZC1");
    const auto header = file.Read<ClipHeader>();
    if (header.frames < 2 || !(header.frameRate > 0)) throw std::runtime_error("it has no length");
    _channels = header.channels;
    _frameRate = header.frameRate;
    _marks = file.Read<Mark>(header.frames);
    if (header.loopStart >= 0 && header.loopStart < Length()) _loopStart = header.loopStart;

    const auto stored = file.Read<std::int16_t>(_marks.size() * _channels);
    _values.resize(stored.size());
    std::ranges::transform(stored, _values.begin(), [](std::int16_t value) { return value / kStoredUnit; });
}

std::shared_ptr<const Clip> Clip::Load(const std::string& key) {
    auto& clip = PerRun<LoadedClips>().byKey[key];
    try {
        if (!clip) clip = std::make_shared<const Clip>(Clip(key));
    } catch (const std::runtime_error& error) {
        spdlog::error("The clip \"{}\" cannot be read: {}", key, error.what());
    }
    return clip;
}

Clip::Moment Clip::At(float seconds) const {
    if (_loopStart && seconds > Length()) seconds = *_loopStart + std::fmod(seconds - Length(), Length() - *_loopStart);
    const float position = std::clamp(seconds, 0.0f, Length()) * _frameRate;
    const std::size_t first = std::min(static_cast<std::size_t>(position), _marks.size() - 2);
    const std::span<const float> values(_values);
    return {.before = values.subspan(first * _channels, _channels),
            .after = values.subspan((first + 1) * _channels, _channels),
            .share = _marks[first + 1].isCut ? 0 : position - static_cast<float>(first),
            .face = _marks[first].face};
}

}  // namespace engine
