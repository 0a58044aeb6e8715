/*
 * Reads clips from packed files, keeps them by key for the run, and samples them by time.
 * LoadAhead leaves a future for each key it hands to a pool thread; Load takes that future, or
 * reads the file itself, and stores the result. The pool task touches only its own batch, never
 * the two maps, which therefore have no lock. At gives views into the clip's own values, so they
 * hold only as long as the clip does.
 */
#include "engine/clips/Clip.h"

#include <QThreadPool>
#include <future>
#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/meshes/PackedFile.h"

namespace engine {
namespace {

// Values are stored in steps of 1/2048: 1024 reads as 0.5, and 16 bits reach from -16 to just
// under 16.
constexpr float kStoredUnit = 2048;

struct ClipHeader {
    std::uint32_t frames, channels;
    float frameRate, loopStart;
};

constexpr auto kTag = "VZC1";

struct LoadedClips {
    std::map<std::string, std::shared_ptr<const Clip>> byKey;
    /// What a pool thread reads for a Load to come.
    std::map<std::string, std::future<std::shared_ptr<const Clip>>> reading;
};

}  // namespace

Clip::Clip(PackedFile file) {
    const auto header = file.Read<ClipHeader>();
    // At needs a pair of frames and Length divides by the rate. Written with "!", the test refuses
    // a NaN rate too.
    if (header.frames < 2 || !(header.frameRate > 0)) throw std::runtime_error("it has no length");
    _channels = header.channels;
    _frameRate = header.frameRate;
    _marks = file.Read<Mark>(header.frames);
    // At takes a remainder by the loop's length, which must be above zero. Any other start, such
    // as a negative one, leaves the clip without a loop.
    if (header.loopStart >= 0 && header.loopStart < Length()) _loopStart = header.loopStart;

    const auto stored = file.Read<std::int16_t>(_marks.size() * _channels);
    _values.resize(stored.size());
    std::ranges::transform(stored, _values.begin(), [](std::int16_t value) { return value / kStoredUnit; });
}

std::shared_ptr<const Clip> Clip::Load(const std::string& key) {
    auto& loaded = PerRun<LoadedClips>();
    // A failed read leaves a null entry: LoadAhead then passes the key over, while another Load
    // tries the file again.
    auto& clip = loaded.byKey[key];
    try {
        // Waits for it if it is still being read: it would take as long here.
        if (auto read = loaded.reading.extract(key)) clip = read.mapped().get();
        if (!clip) clip = std::make_shared<const Clip>(Clip(PackedFile(key, kTag)));
    } catch (const std::runtime_error& error) {
        spdlog::error("The clip \"{}\" cannot be read: {}", key, error.what());
    }
    return clip;
}

void Clip::LoadAhead(const std::vector<std::string>& keys) {
    using Reading = std::packaged_task<std::shared_ptr<const Clip>()>;
    auto& loaded = PerRun<LoadedClips>();
    auto batch = std::make_shared<std::vector<Reading>>();
    for (const std::string& key : keys) {
        if (key.empty() || loaded.byKey.contains(key) || loaded.reading.contains(key)) continue;
        // A clip that is not there is told of by its Load.
        const auto file = Assets::FileOf(AssetKind::Other, key);
        if (!file) continue;
        // What the reading throws is kept in the future and comes out of get() in Load, which logs
        // it.
        auto& reading = batch->emplace_back(
            [file = *file] { return std::make_shared<const Clip>(Clip(PackedFile::OfFile(file, kTag))); });
        loaded.reading.emplace(key, reading.get_future());
    }
    // One task for them all: a frame that asks for several starts one.
    if (!batch->empty())
        QThreadPool::globalInstance()->start([batch] {
            for (Reading& reading : *batch) reading();
        });
}

Clip::Moment Clip::At(float seconds) const {
    // With a length of 2 and a loop from 0.5, second 4 becomes 0.5 + fmod(2, 1.5) = 1.
    if (_loopStart && seconds > Length()) seconds = *_loopStart + std::fmod(seconds - Length(), Length() - *_loopStart);
    const float position = std::clamp(seconds, 0.0f, Length()) * _frameRate;
    // The last frame is never the first of the pair: of 31 frames at 30 a second, second 1 gives
    // position 30, first 29 and share 1.
    const std::size_t first = std::min(static_cast<std::size_t>(position), _marks.size() - 2);
    const std::span<const float> values(_values);
    // Ahead of a cut the share is 0, so the earlier frame is held and not blended across the jump.
    return {.before = values.subspan(first * _channels, _channels),
            .after = values.subspan((first + 1) * _channels, _channels),
            .share = _marks[first + 1].isCut ? 0 : position - static_cast<float>(first),
            .face = _marks[first].face};
}

}  // namespace engine
