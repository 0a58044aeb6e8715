#pragma once

#include <string>
#include <vector>

#include "shell/audio/AudioID.h"

namespace shell {

/// Which clips each sound has, and how sounds are mixed: content/data/AudioConfig.json.
struct AudioConfig {
    struct AudioType {
        AudioID id = AudioID::None;
        std::vector<std::string> clipsList;

        BOOST_DESCRIBE_CLASS(AudioType, (), (id, clipsList), (), ())
    };

    // An id is looked up only in the list of its kind.
    std::vector<AudioType> AmbientList;
    std::vector<AudioType> MusicList;
    std::vector<AudioType> SFXList;
    /// The ids of the random reward effect, the top one excluded.
    int BottomRewardIndex = 31;
    int TopRewardIndex = 33;

    // The levels of the buses while they are switched on, in decibels.
    float musicDecibels = 0;
    float ambienceDecibels = 0;
    float effectsDecibels = 0;

    // Each draws the key of one of the id's clips; empty when it has none.
    std::string GetAmbient(AudioID id) const;
    std::string GetMusic(AudioID id) const;
    std::string GetSFX(AudioID id) const;
};
BOOST_DESCRIBE_STRUCT(AudioConfig, (),
                      (AmbientList, MusicList, SFXList, BottomRewardIndex, TopRewardIndex, musicDecibels,
                       ambienceDecibels, effectsDecibels))

}  // namespace shell
