#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class PackedFile;

/// Evenly timed frames of numbers from content/clips, as art/people/clip.py writes them. What the numbers mean is
/// up to the reader: see Pose and CameraShot.
class Clip {
public:
    /// The two frames about a time, and how far that time is from the first to the second.
    struct Moment {
        std::span<const float> before;
        std::span<const float> after;
        float share = 0;
        int face = 0;
    };

    /// Kept for the run. Null, with an error log, when the file is missing or damaged.
    static std::shared_ptr<const Clip> Load(const std::string& key);
    /// Reads those clips on a pool thread, so that a Load of them to come finds them ready. Empty keys are passed over.
    static void LoadAhead(const std::vector<std::string>& keys);

    float Length() const { return static_cast<float>(_marks.size() - 1) / _frameRate; }
    bool Loops() const { return _loopStart.has_value(); }
    /// Past its end a clip goes round its loop, or stays on its last frame.
    Moment At(float seconds) const;

private:
    struct Mark {
        std::uint8_t face;
        std::uint8_t isCut;  // The clip jumps to this frame.
    };

    explicit Clip(PackedFile file);

    std::size_t _channels = 0;
    float _frameRate = 0;
    std::optional<float> _loopStart;
    std::vector<Mark> _marks;
    std::vector<float> _values;
};

}  // namespace engine
