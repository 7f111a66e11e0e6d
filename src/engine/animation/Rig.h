#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Resources.h"
#include "engine/base/Value.h"

namespace kerbside {

/// Each is named after the joint at its end, whose parent and grandparent bend to place it.
enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand };
inline constexpr size_t limbCount = 4;

/// What one kind of figure can do: its joints, its clips and the rules that lead from clip to clip.
/// See docs/animation.md.
class Rig : public Resource {
public:
    struct Joint {
        std::string name;
        std::optional<size_t> parent;  ///< Always earlier in the list.
    };

    /// Holds while a parameter is from `low` to `high`.
    struct Condition {
        std::string parameter;
        float low = 0;
        float high = 0;
    };

    struct Transition {
        std::vector<const AnimationClip*> from;  ///< Empty for any other state.
        const AnimationClip* to = nullptr;
        std::vector<Condition> conditions;
        std::string trigger;
        float fade = 0;  ///< Seconds.
    };

    /// Throws ContentError.
    explicit Rig(const Value& file);
    Rig(const Rig&) = delete;

    /// The file animations/NAME.yaml.
    static Asset<Rig> Load(const std::string& name);

    const std::vector<Joint>& Joints() const { return joints; }
    /// Never empty.
    const std::vector<AnimationClip>& Clips() const { return clips; }
    const std::vector<Transition>& Transitions() const { return transitions; }

    std::optional<size_t> FindJoint(std::string_view name) const;
    /// Null when there is none.
    const AnimationClip* FindClip(std::string_view name) const;

private:
    void ReadJoints(const Value& tree, std::optional<size_t> parent);
    AnimationClip ReadClip(const std::string& name, const Value& value) const;
    Transition ReadTransition(const Value& value) const;
    const AnimationClip& ClipNamed(const Value& name) const;

    std::vector<Joint> joints;
    std::vector<AnimationClip> clips;
    std::vector<Transition> transitions;
};

}  // namespace kerbside
