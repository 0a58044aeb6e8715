#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <QObject>
#include <future>
#include <map>
#include <set>
#include <vector>

#include "engine/sound/Sound.h"

namespace engine {

/// The device, the buses and the decoded clips of this run.
class Mixer : public QObject {
public:
    Mixer();
    ~Mixer() override;

    bool HasDevice() const { return _context != nullptr; }
    float Gain(SoundBus bus);
    float Length(const std::string& key);
    /// The clip's buffer; 0 while a long clip is still being decoded, which happens off the main thread.
    ALuint Buffer(const std::string& key);
    /// Decodes these short clips, one after another, off the main thread, so that their first play waits for nothing.
    void Prepare(const std::vector<std::string>& keys);

    std::map<SoundBus, float> decibels;
    std::set<SoundSource*> sources;

private:
    struct Samples {
        std::vector<short> values;
        int channels = 1;
        int rate = 0;
    };
    struct Clip {
        float length = 0;
        std::future<Samples> decoding;
        ALuint buffer = 0;
    };

    static Samples Decode(const std::string& file);
    /// Music is decoded whole, so a long clip gives its memory back once nothing plays it, and is decoded again when
    /// it is next played.
    void ReleaseUnheardLongClips();
    /// Waits for the clip's samples, and hands them to the device.
    void Finish(Clip& clip);

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::map<std::string, Clip> _clips;
    std::vector<std::future<void>> _preparing;
};

}  // namespace engine
