#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/LayerMask.h"
#include "world/animals/Wanderer.h"

namespace kerbside {

/// Owns a group of animals and the positions that they roam between.
class MakePositions : public Component {
public:
    std::vector<Ref<Transform>> positions;
    int npsNum = 1;              ///< Animals to create; never more than there are positions.
    std::vector<Template> NPCS;  ///< A flying group always takes the ninth.
    std::vector<Template> waterNpcs;
    bool isFlyNpc = false;
    bool isWaterNpc = false;

    // For the designers' operations.
    Template randomPosition;  ///< A marker.
    int num = 0;              ///< Of markers.
    float region = 0;         ///< Half the side of their square.
    LayerMask layer;          ///< The ground.

    std::vector<Ref<SceneObject>> npcs;
    bool hasCreate = false;

    static void Describe(TypeInfo<MakePositions>& type);

    /// Creates the animals, each at a position of its own.
    void setRandomDinosaur();
    /// Leaves them ready to fly, for their own triggers to set off.
    void setFlyStartAi();
    /// Shows them walking, or hides and stops them. A flying group takes no notice.
    void setStartAI(bool isstart);
    static void copyLists(std::vector<Ref<Transform>>& list1,
                          const std::vector<Ref<Transform>>& list2);

    // The designers' operations.
    void makePositions();
    void setOnterrain();
    void clearPositions();
    void setSelfOnTerrain();

    void OnStart() override;

private:
    Template ChooseAnimal() const;
    void Direct(bool going, DinosaurStates state);
    /// The first `num` positions, less any that are gone.
    std::vector<Ref<Transform>> Markers() const;
};

}  // namespace kerbside
