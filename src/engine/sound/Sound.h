#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class SoundBus { Master, Music, Ambience, Effects };

/// The sound device and its mixer. Without a device everything works, silently.
class SoundOutput {
public:
    static constexpr float kSilence = -80;

    /// In decibels: 0 leaves a bus as it is, kSilence switches it off. Master applies to the others.
    static void SetBusVolume(SoundBus bus, float decibels);
    static float BusVolume(SoundBus bus);
    /// In seconds; 0 for an unknown key.
    static float ClipLength(const std::string& key);
    /// Decodes these short clips in the background, so that playing one for the first time does not hold up a frame.
    static void Prepare(const std::vector<std::string>& keys);
};

/// Plays sounds by asset key: one clip at a time, and any number of one-shots over it. An unknown key is an error.
/// What is playing is reckoned in frame time, so it is the same with and without a device.
class SoundSource {
public:
    explicit SoundSource(SoundBus bus);
    ~SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    void SetClip(std::string key) { _clip = std::move(key); }
    const std::string& Clip() const { return _clip; }
    /// Starts the clip from its beginning.
    void Play(float delaySeconds = 0);
    void PlayOneShot(const std::string& key, float volumeScale = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    bool IsPlaying() const;

    void SetLoop(bool loop);
    bool Loop() const { return _loop; }
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    void SetPitch(float pitch);
    float Pitch() const { return _pitch; }
    void SetMute(bool mute);
    bool Mute() const { return _mute; }

private:
    friend class Mixer;
    struct Voice;

    void Start(const std::string& key, float volumeScale, float delaySeconds, bool isClip);
    void Advance(float seconds);
    bool Plays(const std::string& key) const;

    SoundBus _bus;
    std::string _clip;
    std::vector<std::unique_ptr<Voice>> _voices;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
};

}  // namespace engine
