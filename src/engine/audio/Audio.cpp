/*
 * Turns the name of a sound group into a GroupSound on an object of its own, and keeps the list of
 * those sounds so that a whole group can be paused, faded or stopped. The bus volumes live here
 * too, and sources and music read them again each frame, so a change reaches sounds already
 * playing. Without a device everything still runs, only unheard.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/GroupSound.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/Enums.h"
#include "engine/base/Launch.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"

namespace kerbside {
namespace {

std::string VolumeKey(AudioBus bus) {
    return fmt::format("Audio_{}Volume", EnumName(bus));
}

float StoredVolume(AudioBus bus) {
    return Clamp01(Preferences::GetFloat(VolumeKey(bus), 1));
}

}  // namespace

Audio::Audio()
    : bank(Resources::Load<SoundBank>("sounds")),
      volumes{StoredVolume(AudioBus::Effects), StoredVolume(AudioBus::Music)} {
    // Bank() and Knows() dereference this pointer, so a missing file becomes an empty bank in
    // which each name is unknown.
    if (!bank) bank = std::make_shared<SoundBank>();
    if (Launch::Current().mode != Launch::Mode::Play) return;
    device = AudioDevice::OpenSoundCard();
    if (!device) Log::Warning("there is no sound card; playing in silence");
}

Audio::~Audio() = default;

Ref<AudioSource> Audio::Play(std::string_view name, const SoundOptions& options) {
    if (!Knows(name)) return nullptr;
    const SoundGroup& group = bank->groups.find(name)->second;
    const std::vector<Ref<GroupSound>> earlier = SoundsOf(name);
    // Ending the oldest makes room before the new sound joins: with 4 voices and 4 sounds alive, 3
    // remain and the new one is the fourth. SoundsOf gives the oldest first, and as a group has at
    // least one voice, the list cannot be empty here.
    if (std::ssize(earlier) >= group.voices) earlier.front()->End();

    const Ref<SceneObject> object = CreateObject(fmt::format("Sound {}", name));
    if (!group.loop) KeepAcrossScenes(object);
    const Ref<GroupSound> sound = object->AddComponent<GroupSound>();
    sound->clip = Random::Pick(group.clips);
    sound->loop = group.loop;
    sound->volume = options.volume;
    // With a group pitch of 1.2, a spread of 0.1 and an option of 1, the result lies between 1.08
    // and 1.32.
    sound->pitch =
        options.pitch * group.pitch * (1 + Random::Range(-group.pitchSpread, group.pitchSpread));
    // Begin may start playing at once with the fields as they stand, so they are all set before
    // it.
    sound->Begin(std::string(name), options.delay, options.follow);
    sounds.push_back(sound);
    return sound;
}

void Audio::Pause(std::string_view group) {
    for (const Ref<GroupSound>& sound : SoundsOf(group)) sound->SetHeld(true);
}

void Audio::Resume(std::string_view group) {
    for (const Ref<GroupSound>& sound : SoundsOf(group)) sound->SetHeld(false);
}

void Audio::Stop(std::string_view group) {
    for (const Ref<GroupSound>& sound : SoundsOf(group)) sound->End();
}

void Audio::FadeOut(std::string_view group, float seconds) {
    for (const Ref<GroupSound>& sound : SoundsOf(group)) sound->FadeOut(seconds);
}

// A sound still waiting out its delay has no voice yet, and so does not count.
bool Audio::IsPlaying(std::string_view group) {
    const std::vector<Ref<GroupSound>> found = SoundsOf(group);
    return std::any_of(found.begin(), found.end(), [](auto& sound) { return sound->IsPlaying(); });
}

void Audio::SetVolume(AudioBus bus, float volume) {
    volumes[static_cast<size_t>(bus)] = Clamp01(volume);
    Preferences::SetFloat(VolumeKey(bus), Volume(bus));
}

void Audio::SetSuspended(bool suspend) {
    if (device) device->SetSuspended(suspend);
}

void Audio::MixIntoMemory() {
    // Sounds that already play hold on to the device they started on.
    device = AudioDevice::OpenInMemory();
}

void Audio::Update() {
    // Music takes its new volume before the device mixes, so that a device in memory renders this
    // frame with it.
    music.Advance(Time::UnscaledDelta());
    if (device) device->Advance(Time::UnscaledDelta());
}

bool Audio::Knows(std::string_view group) const {
    const bool known = bank->groups.contains(group);
    if (!known) Log::Fault("there is no sound group '{}'", group);
    return known;
}

// Forgets sounds that are destroyed or disabled, then returns a filtered copy. New sounds are
// appended and erasing keeps the order, which is what puts the oldest in front.
std::vector<Ref<GroupSound>> Audio::SoundsOf(std::string_view group) {
    if (!Knows(group)) return {};
    std::erase_if(sounds, [](const auto& sound) { return !sound || !sound->IsEnabled(); });
    std::vector<Ref<GroupSound>> found = sounds;
    std::erase_if(found, [&](const auto& sound) { return sound->Group() != group; });
    return found;
}

}  // namespace kerbside
