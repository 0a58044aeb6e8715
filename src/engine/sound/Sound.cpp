/*
 * Keeps the voices of each sound source and moves them on in frame time. Starting a sound only
 * adds a voice; the mixer's call to Advance() at the end of the frame opens its channel and later
 * drops it. Sources register with the run's Mixer for as long as they live.
 */
#include "engine/sound/Sound.h"

#include <spdlog/spdlog.h>

#include "engine/core/PerRun.h"
#include "engine/sound/Mixer.h"

namespace engine {

/// One playing of one clip.
struct SoundSource::Voice {
    // Deleting the channel also silences it. Voices are held by pointer because a copied one would
    // delete the same channel twice.
    ~Voice() {
        if (channel) alDeleteSources(1, &channel);
    }

    std::string key;
    float volumeScale = 1;
    bool isClip = false;
    float position = 0;  // Below 0 while it is delayed.
    float length = 0;
    ALuint channel = 0;
};

void SoundOutput::SetBusVolume(SoundBus bus, float decibels) {
    PerRun<Mixer>().decibels[bus] = decibels;
}

float SoundOutput::BusVolume(SoundBus bus) {
    return PerRun<Mixer>().decibels[bus];
}

float SoundOutput::ClipLength(const std::string& key) {
    return PerRun<Mixer>().Length(key);
}

void SoundOutput::Prepare(const std::vector<std::string>& keys) {
    PerRun<Mixer>().Prepare(keys);
}

SoundSource::SoundSource(SoundBus bus) : _bus(bus) {
    PerRun<Mixer>().sources.insert(this);
}

SoundSource::~SoundSource() {
    PerRun<Mixer>().sources.erase(this);
}

void SoundSource::Play(float delaySeconds) {
    // Only the previous clip ends here; one-shots play on. With no clip set, nothing new starts.
    std::erase_if(_voices, [](const auto& voice) { return voice->isClip; });
    if (!_clip.empty()) Start(_clip, 1, delaySeconds, true);
}

void SoundSource::PlayOneShot(const std::string& key, float volumeScale) {
    Start(key, volumeScale, 0, false);
}

void SoundSource::Stop() {
    _voices.clear();
}

bool SoundSource::IsPlaying() const {
    return !_voices.empty();
}

void SoundSource::SetLoop(bool loop) {
    _loop = loop;
}

void SoundSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void SoundSource::SetPitch(float pitch) {
    // Stays above 0, since a voice's position grows by frame time multiplied by the pitch and
    // would otherwise never reach its end.
    _pitch = std::clamp(pitch, 0.1f, 4.0f);
}

void SoundSource::SetMute(bool mute) {
    _mute = mute;
}

void SoundSource::Start(const std::string& key, float volumeScale, float delaySeconds, bool isClip) {
    const float length = SoundOutput::ClipLength(key);
    if (length <= 0) return spdlog::error("Missing sound \"{}\"", key);
    // A delay of 2 starts the position at -2, and the voice is due once it reaches 0.
    _voices.push_back(std::make_unique<Voice>(key, volumeScale, isClip, -delaySeconds, length));
}

bool SoundSource::Plays(const std::string& key) const {
    // Delayed voices count too, so the mixer keeps the buffer they are going to need.
    return std::ranges::any_of(_voices, [&](const auto& voice) { return voice->key == key; });
}

void SoundSource::Advance(float seconds) {
    Mixer& mixer = PerRun<Mixer>();
    constexpr float tail = 0.05f;  // The device lags the frames a little, and must not be cut short.
    std::erase_if(_voices, [this](const auto& voice) {
        // A one-shot of 1 second is dropped once its position is 1.05 or more. A looping clip
        // stays until it is stopped or replaced, or its loop is switched off.
        return !(voice->isClip && _loop) && voice->position >= voice->length + tail;
    });

    for (const auto& voice : _voices) {
        const bool due = voice->position >= 0;
        // Nonzero only in the pass that opens the channel, so it also tells the last line of the
        // loop to start playing.
        const ALuint buffer = due && !voice->channel && mixer.HasDevice() ? mixer.Buffer(voice->key) : 0;
        if (buffer) {
            alGenSources(1, &voice->channel);
            alSourcei(voice->channel, AL_BUFFER, static_cast<ALint>(buffer));
        } else {
            // Runs without a device too, where the buffer is always 0, so voices end there as
            // well.
            voice->position += seconds * _pitch;
        }
        if (!voice->channel) continue;
        // Set in every pass, so that changes to volume, mute, buses or pitch reach sounds already
        // playing, and before alSourcePlay, so that a sound starts at the right level.
        alSourcef(voice->channel, AL_GAIN, _mute ? 0 : _volume * voice->volumeScale * mixer.Gain(_bus));
        alSourcef(voice->channel, AL_PITCH, _pitch);
        alSourcei(voice->channel, AL_LOOPING, voice->isClip && _loop);
        if (buffer) alSourcePlay(voice->channel);
    }
}

}  // namespace engine
