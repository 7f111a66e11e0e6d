#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"

namespace kerbside {

class Animator;

/// Draws a model whose parts are the joints of a rig, as the `Animator` beside it poses them. A
/// joint turns about its part's pivot. Nothing is worked out for a figure that is not drawn. One
/// that names a `part` is a piece of a larger model, whose other parts need not be joints.
class Figure : public MeshRenderer {
public:
    static void Describe(TypeInfo<Figure>& type);

    /// Where a joint is now, in the world. None when there is no such joint.
    std::optional<Vec3> JointPosition(std::string_view name);

    Bounds WorldBounds() const override;

private:
    /// A joint in the figure's own space.
    struct Bone {
        const Model::Form* form = nullptr;  ///< Null when the model lacks the part.
        Vec3 pivot;                         ///< At rest.
        Vec3 position;
        Quat rotation;
    };

    void Draw(DrawList& list, const DrawList::Sight& sight) override;
    bool CanSettle() const override { return false; }

    /// Returns whether there is anything to pose.
    bool Pose();
    void Bind();
    void Reach(Limb limb, const Transform& goal);

    Ref<Animator> animator;
    Asset<Model> boundModel;
    std::vector<Bone> bones;  ///< By joint.
};

}  // namespace kerbside
