/*
 * Decodes sound files into OpenAL buffers and drives every registered SoundSource at the end of
 * each frame. A clip goes from unknown to decoding (its future is valid) to buffered, and Finish()
 * makes the last step on the calling thread. Lengths can be read without a device; buffers need
 * one.
 */
#include "engine/sound/Mixer.h"

#include <sndfile.hh>

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kLongestClipDecodedAtOnce = 3;

}  // namespace

Mixer::Mixer() {
    // What is not drawn is not heard either, which spares journeys the decoding.
    _device = Stage::IsDrawn() ? alcOpenDevice(nullptr) : nullptr;
    _context = _device ? alcCreateContext(_device, nullptr) : nullptr;
    if (_context) alcMakeContextCurrent(_context);

    // Sources advance first, so a voice that ends in this frame no longer holds its long clip's
    // buffer.
    Runtime::Current().OnFrameEnd.Subscribe(this, [this] {
        for (SoundSource* source : sources) source->Advance(Time::UnscaledDeltaTime());
        ReleaseUnheardLongClips();
    });
}

Mixer::~Mixer() {
    // The voices delete their channels while the context is still current. Buffers go next, as
    // OpenAL refuses to delete one that a channel uses, then the context and the device.
    for (SoundSource* source : sources) source->Stop();
    if (_context) {
        for (auto& [key, clip] : _clips) alDeleteBuffers(1, &clip.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
}

float Mixer::Gain(SoundBus bus) {
    // -20 dB becomes 0.1, so an effect with both its bus and Master at -20 plays at 0.01. A bus
    // that was never set reads as 0 dB, a factor of 1.
    const auto linear = [](float level) { return level <= SoundOutput::kSilence ? 0 : std::pow(10.0f, level / 20); };
    return linear(decibels[SoundBus::Master]) * (bus == SoundBus::Master ? 1 : linear(decibels[bus]));
}

float Mixer::Length(const std::string& key) {
    const auto file = Assets::FileOf(AssetKind::Sound, key);
    if (!file) return 0;
    Clip& clip = _clips[key];
    if (clip.length > 0) return clip.length;
    // Blocks until a running decode is done; otherwise the length comes from the file's header
    // alone, without decoding.
    if (clip.decoding.valid()) {
        Finish(clip);
        return clip.length;
    }
    const SndfileHandle sound(file->string());
    if (sound.samplerate() > 0)
        clip.length = static_cast<float>(sound.frames()) / static_cast<float>(sound.samplerate());
    return clip.length;
}

// The key must have a file. SoundSource::Start() sees to that by making voices only for clips with
// a length above 0.
ALuint Mixer::Buffer(const std::string& key) {
    Clip& clip = _clips[key];
    if (clip.buffer) return clip.buffer;
    if (!clip.decoding.valid()) {
        // A deferred decode runs inside Finish(), on this thread. It reports itself as deferred,
        // not as timed out, and so passes the check below.
        const auto when = Length(key) > kLongestClipDecodedAtOnce ? std::launch::async : std::launch::deferred;
        clip.decoding = std::async(when, Decode, Assets::FileOf(AssetKind::Sound, key)->string());
    }
    // A prepared clip's length is known once it is decoded; a short one is worth the wait, to stay in time.
    const bool decoding = clip.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    if (decoding && clip.length > kLongestClipDecodedAtOnce) return 0;
    Finish(clip);
    return clip.buffer;
}

void Mixer::Prepare(const std::vector<std::string>& keys) {
    if (!HasDevice()) return;
    std::vector<std::pair<std::string, std::promise<Samples>>> work;
    for (const std::string& key : keys) {
        const auto file = Assets::FileOf(AssetKind::Sound, key);
        if (!file) continue;
        Clip& clip = _clips[key];
        if (clip.buffer || clip.decoding.valid()) continue;
        // Each clip has its own promise, so it can be used as soon as it is decoded, before the
        // rest of the batch. A repeated key is skipped above, because its future is already valid.
        clip.decoding = work.emplace_back(file->string(), std::promise<Samples>()).second.get_future();
    }
    std::erase_if(_preparing,
                  [](const auto& done) { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (work.empty()) return;
    // The future is kept because the destructor of one from std::async waits for its task, which
    // would block here.
    _preparing.push_back(std::async(std::launch::async, [work = std::move(work)]() mutable {
        for (auto& [file, samples] : work) samples.set_value(Decode(file));
    }));
}

void Mixer::Finish(Clip& clip) {
    if (!clip.decoding.valid()) return;
    // get() leaves the future invalid, so a second call returns at the check above.
    const Samples samples = clip.decoding.get();
    if (samples.rate > 0 && samples.channels > 0) {
        // Samples are interleaved: 88200 values in stereo are 44100 frames, one second at 44100
        // Hz.
        const auto frames = samples.values.size() / static_cast<std::size_t>(samples.channels);
        clip.length = static_cast<float>(frames) / static_cast<float>(samples.rate);
    }
    alGenBuffers(1, &clip.buffer);
    alBufferData(clip.buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(short)), samples.rate);
}

void Mixer::ReleaseUnheardLongClips() {
    for (auto& [key, clip] : _clips) {
        if (clip.buffer && clip.length > kLongestClipDecodedAtOnce &&
            std::ranges::none_of(sources, [&](const SoundSource* source) { return source->Plays(key); })) {
            alDeleteBuffers(1, &clip.buffer);
            // With no buffer and no valid future, the next Buffer() call decodes anew. The length
            // stays known.
            clip.buffer = 0;
        }
    }
}

Mixer::Samples Mixer::Decode(const std::string& file) {
    SndfileHandle sound(file);
    Samples samples{std::vector<short>(sound.frames() * sound.channels()), sound.channels(), sound.samplerate()};
    sound.read(samples.values.data(), std::ssize(samples.values));
    return samples;
}

}  // namespace engine
