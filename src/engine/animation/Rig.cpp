/*
 * Builds a rig from a YAML file in an order that matters: joints first, then clips, which name
 * joints, then transitions, which point into the list of clips. Names that cannot be resolved fail
 * the reading, so playback can use indices and pointers without looking anything up again.
 */
#include "engine/animation/Rig.h"

#include <limits>

#include "engine/base/Yaml.h"

namespace kerbside {
namespace {

// The order must match the channel numbers in AnimationClip::Sample: angles are 0 to 2, offsets 3
// to 5.
constexpr std::array channelNames{"pitch", "yaw", "roll", "x", "y", "z"};
constexpr std::string_view leftPrefix = "Left";

// Lets a file write a single value without a list: 10 reads like [10].
std::vector<Value> OneOrMany(const Value& value) {
    return value.IsList() || value.IsNone() ? value.Items() : std::vector{value};
}

AnimationClip::Track ReadTrack(const Value& value) {
    value.AllowKeys({"pitch", "yaw", "roll", "x", "y", "z", "lag"});
    AnimationClip::Track track{.channels = {}, .lag = value.Get("lag", 0).AsFloat()};
    for (size_t i = 0; i < channelNames.size(); ++i) {
        for (const Value& key : OneOrMany(value.Get(channelNames[i]))) {
            track.channels[i].push_back(key.AsFloat());
        }
    }
    return track;
}

AnimationClip::Track Mirrored(AnimationClip::Track track, float lag) {
    // Yaw, roll and x change sign in a mirror.
    for (size_t i = 1; i <= 3; ++i) {
        for (float& key : track.channels[i]) key = -key;
    }
    // The lag adds to the original's own: 0.1 mirrored with 0.5 gives 0.6, so the right side runs
    // half a loop behind the left.
    track.lag += lag;
    return track;
}

// A map gives a range that may be open at either end, so atLeast 2 has no upper limit. A plain
// value must match exactly: true becomes 1 to 1, as SetBool stores it.
Rig::Condition ReadCondition(const std::string& parameter, const Value& value) {
    if (value.IsMap()) {
        constexpr float endless = std::numeric_limits<float>::max();
        value.AllowKeys({"atLeast", "atMost"});
        return {parameter, value.Get("atLeast", -endless).AsFloat(),
                value.Get("atMost", endless).AsFloat()};
    }
    const std::string text = value.AsText();
    const float wanted = text == "true" ? 1 : text == "false" ? 0 : value.AsFloat();
    return {parameter, wanted, wanted};
}

}  // namespace

Rig::Rig(const Value& file) {
    file.AllowKeys({"joints", "clips", "transitions"});
    ReadJoints(file["joints"], std::nullopt);
    // Clips are added one at a time, so "like" can only name a clip that stands earlier in the
    // file.
    for (const auto& [name, clip] : file["clips"].Entries()) clips.push_back(ReadClip(name, clip));
    if (clips.empty()) file.Fail("a rig needs a clip");
    for (const Value& transition : OneOrMany(file.Get("transitions"))) {
        // Transitions keep pointers to clips, so the list of clips must not grow from here on.
        transitions.push_back(ReadTransition(transition));
    }
}

Asset<Rig> Rig::Load(const std::string& name) {
    const auto file = Resources::Locate("animations/" + name + ".yaml");
    // A missing file gives null, while a faulty one throws.
    return file ? std::make_shared<Rig>(yaml::Load(*file)) : nullptr;
}

std::optional<size_t> Rig::FindJoint(std::string_view name) const {
    for (size_t i = 0; i < joints.size(); ++i) {
        if (joints[i].name == name) return i;
    }
    return std::nullopt;
}

const AnimationClip* Rig::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

// Goes depth first, adding each joint before its children. Hips holding Leg becomes Hips at 0 and
// Leg at 1 with parent 0.
void Rig::ReadJoints(const Value& tree, std::optional<size_t> parent) {
    for (const auto& [name, children] : tree.Entries()) {
        joints.push_back({name, parent});
        ReadJoints(children, joints.size() - 1);
    }
}

AnimationClip Rig::ReadClip(const std::string& name, const Value& value) const {
    value.AllowKeys({"like", "seconds", "once", "mirror", "joints"});
    const Value* like = value.Find("like");
    // The copy brings length, looping and tracks along; the keys below replace only what they
    // mention.
    AnimationClip clip = like ? ClipNamed(*like) : AnimationClip();
    clip.name = name;
    clip.seconds = value.Get("seconds", clip.seconds).AsFloat();
    if (clip.seconds <= 0) value.Fail("a clip must take some time");
    clip.once = value.Get("once", clip.once).AsBool();
    // Every clip gets a track for each joint, so Sample can index by joint. A track without keys
    // leaves its joint at rest.
    clip.tracks.resize(joints.size());

    const Value moves = value.Get("joints");
    for (const auto& [jointName, keys] : moves.Entries()) {
        const auto joint = FindJoint(jointName);
        if (!joint) keys.Fail("unknown joint " + jointName);
        // Replaces the whole track, including channels copied from the other clip.
        clip.tracks[*joint] = ReadTrack(keys);

        const Value* mirror = value.Find("mirror");
        if (!mirror || !jointName.starts_with(leftPrefix)) continue;
        const std::string twinName = "Right" + jointName.substr(leftPrefix.size());
        // Keys written for the right side win over mirrored ones, whichever comes first. LeftFoot
        // looks for RightFoot, and nothing happens if the rig has none.
        if (const auto twin = FindJoint(twinName); twin && !moves.Find(twinName)) {
            clip.tracks[*twin] = Mirrored(clip.tracks[*joint], mirror->AsFloat());
        }
    }
    return clip;
}

Rig::Transition Rig::ReadTransition(const Value& value) const {
    value.AllowKeys({"from", "to", "when", "trigger", "fade"});
    Transition transition;
    for (const Value& name : OneOrMany(value.Get("from"))) {
        transition.from.push_back(&ClipNamed(name));
    }
    transition.to = &ClipNamed(value["to"]);
    const Value conditions = value.Get("when");
    for (const auto& [parameter, wanted] : conditions.Entries()) {
        transition.conditions.push_back(ReadCondition(parameter, wanted));
    }
    transition.trigger = value.Get("trigger").AsText();
    transition.fade = value.Get("fade", 0.25f).AsFloat();
    return transition;
}

// Fail must not return here, as the pointer is followed right after it.
const AnimationClip& Rig::ClipNamed(const Value& name) const {
    const AnimationClip* clip = FindClip(name.AsText());
    if (!clip) name.Fail("unknown clip " + name.AsText());
    return *clip;
}

}  // namespace kerbside
