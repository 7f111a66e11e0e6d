#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace kerbside {

/// Something that can be heard by name, such as "Door".
struct SoundGroup {
    std::vector<Asset<AudioClip>> clips;  ///< One is picked at random each time.
    float pitch = 1;
    float pitchSpread = 0;  ///< Each play's pitch differs by up to this share.
    bool loop = false;
    int voices = 4;  ///< How many may sound at once; one more replaces the oldest.
};

/// The game's sound groups and playlists; see docs/sound.md.
class SoundBank : public Resource {
public:
    std::map<std::string, SoundGroup, std::less<>> groups;
    std::map<std::string, Asset<AudioClip>, std::less<>> playlists;

    /// From data/NAME.yaml.
    static Asset<SoundBank> Load(const std::string& name);
};

}  // namespace kerbside
