#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

class GDECarData;
class Material;

/// Gives a vehicle the paint and wheels, and a `Car` the speed and handling, of its car record.
class PartyBus : public Component {
public:
    Asset<Material> body;
    Asset<Material> wheel;
    std::string CarName = "car1";  ///< The record's key.
    bool canfresh = true;          ///< When off, the vehicle stays as it was authored.

    std::vector<Ref<SceneObject>> borads;
    std::vector<Ref<SceneObject>> boradHolders;
    Ref<Transform> lan;
    Ref<SceneObject> nowConnetBody;
    Vec3 FirstPositon{0.21f, -0.15f, -0.13f};

    static void Describe(TypeInfo<PartyBus>& type);

    /// Shows what is fitted.
    void FreashPartyBusSurface();
    // These show what is being tried on.
    void FreashPartyBusSurface_Temp_Wheel();
    void FreashPartyBusSurface_Temp_Color();

    void OnCreate() override;

private:
    /// None when there is no such record, or it is not to be followed.
    std::shared_ptr<GDECarData> Record() const;
};

}  // namespace kerbside
