/*
 * Reads the sound groups and playlists from YAML into a SoundBank. The clips are looked up while
 * the bank loads, so a wrong clip name shows then and not when the sound is first played. A
 * playlist is a single clip, which MusicPlayer loops.
 */
#include "engine/audio/SoundBank.h"

#include "engine/base/Yaml.h"

namespace kerbside {
namespace {

Asset<AudioClip> ReadClip(const Value& name) {
    Asset<AudioClip> clip = Resources::Find<AudioClip>(name.AsText());
    if (!clip) name.Fail("there is no clip '" + name.AsText() + "'");
    return clip;
}

SoundGroup ReadGroup(const Value& value) {
    value.AllowKeys({"clips", "pitch", "pitchSpread", "loop", "voices"});
    SoundGroup group;
    for (const Value& name : value["clips"].Items()) group.clips.push_back(ReadClip(name));
    // Each fallback is the value the new group already has, so the defaults are written only in
    // SoundGroup.
    group.pitch = value.Get("pitch", group.pitch).AsFloat();
    group.pitchSpread = value.Get("pitchSpread", group.pitchSpread).AsFloat();
    group.loop = value.Get("loop", group.loop).AsBool();
    group.voices = value.Get("voices", group.voices).AsInt();
    // Audio::Play relies on both: it picks one of the clips, and with 0 voices it would try to end
    // the oldest sound of an empty list.
    if (group.clips.empty() || group.voices < 1) value.Fail("a group needs a clip and a voice");
    return group;
}

}  // namespace

Asset<SoundBank> SoundBank::Load(const std::string& name) {
    const auto file = Resources::Locate("data/" + name + ".yaml");
    // Audio puts an empty bank in place of this null.
    if (!file) return nullptr;
    const Value root = yaml::Load(*file);
    root.AllowKeys({"groups", "playlists"});

    auto bank = std::make_shared<SoundBank>();
    for (const auto& [key, group] : root["groups"].Entries()) bank->groups[key] = ReadGroup(group);
    for (const auto& [key, tune] : root["playlists"].Entries()) {
        bank->playlists[key] = ReadClip(tune);
    }
    return bank;
}

}  // namespace kerbside
