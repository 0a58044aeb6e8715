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

    Runtime::Current().OnFrameEnd.Subscribe(this, [this] {
        for (SoundSource* source : sources) source->Advance(Time::UnscaledDeltaTime());
        ReleaseUnheardLongClips();
    });
}

Mixer::~Mixer() {
    for (SoundSource* source : sources) source->Stop();
    if (_context) {
        for (auto& [key, clip] : _clips) alDeleteBuffers(1, &clip.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
}

float Mixer::Gain(SoundBus bus) {
    const auto linear = [](float level) { return level <= SoundOutput::kSilence ? 0 : std::pow(10.0f, level / 20); };
    return linear(decibels[SoundBus::Master]) * (bus == SoundBus::Master ? 1 : linear(decibels[bus]));
}

float Mixer::Length(const std::string& key) {
    const auto file = Assets::FileOf(AssetKind::Sound, key);
    if (!file) return 0;
    Clip& clip = _clips[key];
    if (clip.length > 0) return clip.length;
    const SndfileHandle sound(file->string());
    if (sound.samplerate() > 0)
        clip.length = static_cast<float>(sound.frames()) / static_cast<float>(sound.samplerate());
    return clip.length;
}

ALuint Mixer::Buffer(const std::string& key) {
    Clip& clip = _clips[key];
    if (clip.buffer) return clip.buffer;
    if (!clip.decoding.valid()) {
        const auto when = Length(key) > kLongestClipDecodedAtOnce ? std::launch::async : std::launch::deferred;
        clip.decoding = std::async(when, Decode, Assets::FileOf(AssetKind::Sound, key)->string());
    }
    if (clip.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return 0;

    const Samples samples = clip.decoding.get();
    alGenBuffers(1, &clip.buffer);
    alBufferData(clip.buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(short)), samples.rate);
    return clip.buffer;
}

void Mixer::ReleaseUnheardLongClips() {
    for (auto& [key, clip] : _clips) {
        if (clip.buffer && clip.length > kLongestClipDecodedAtOnce &&
            std::ranges::none_of(sources, [&](const SoundSource* source) { return source->Plays(key); })) {
            alDeleteBuffers(1, &clip.buffer);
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
