/*
 * Turns a sound id into the key of one clip drawn at random, with one search shared by the three
 * kinds of sound.
 */
#include "shell/audio/AudioConfig.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/core/Random.h"

namespace shell {
namespace {

std::string DrawClip(const std::vector<AudioConfig::AudioType>& list, AudioID id) {
    const auto entry = std::ranges::find(list, id, &AudioConfig::AudioType::id);
    // An unlisted id yields an empty key silently, while a listed one without clips is also
    // logged.
    if (entry == list.end()) {
        return {};
    }
    if (entry->clipsList.empty()) {
        spdlog::error("No Clip found for audio {}", id);
        return {};
    }
    return engine::Random::Pick(entry->clipsList);
}

}  // namespace

std::string AudioConfig::GetAmbient(AudioID id) const {
    return DrawClip(AmbientList, id);
}

std::string AudioConfig::GetMusic(AudioID id) const {
    return DrawClip(MusicList, id);
}

std::string AudioConfig::GetSFX(AudioID id) const {
    return DrawClip(SFXList, id);
}

}  // namespace shell
