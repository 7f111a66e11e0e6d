#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Material;
class Occlusion;
class Renderer;

/// Renderers that are culled together.
struct RendererGroup {
    Bounds bounds;
    std::vector<Renderer*> members;
};

/// The base of everything that cameras see. It is drawn while it is running.
class Renderer : public Component {
public:
    static void Describe(TypeInfo<Renderer>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// Empty when it has nothing to show.
    virtual Bounds WorldBounds() const = 0;

    /// Whether it is in view of any camera, whether or not frames are being drawn.
    bool IsVisible() const;

    /// The materials that it was given, in a fixed order. Only a mesh has any.
    virtual std::vector<Asset<Material>> SharedMaterials() const { return {}; }
    /// Replaces them one for one.
    virtual void SetSharedMaterials(const std::vector<Asset<Material>>& /*replacements*/) {}

protected:
    /// Adds its triangles to a camera's list.
    virtual void Draw(DrawList& list, const DrawList::Sight& sight) = 0;
    /// Metres beyond which it is too small to matter.
    virtual float DrawDistance(const Bounds& worldBounds) const;
    virtual bool CastsShadow() const { return false; }
    /// Draws what of it is solid into a picture of what hides what, as it is drawn at `distance`.
    virtual void Occlude(Occlusion& /*occlusion*/, float /*distance*/) const {}
    /// Whether it may join a `StaticBatch`. If so it calls `Unsettle` when its bounds change.
    virtual bool CanSettle() const { return false; }

    bool IsSettled() const;
    void Unsettle();

private:
    friend class Stage;

    RendererGroup* group = nullptr;
    std::size_t slot = 0;  ///< Its index in the group.
    Bounds bounds;         ///< As last measured.
    float drawDistance = 0;
    int framesUntilSettling = 0;
};

}  // namespace kerbside
