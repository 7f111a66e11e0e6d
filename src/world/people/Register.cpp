/*
 * Adds the people components to a type registry, one call for each type. A new component needs its
 * header above and its own line in the function. Not every type has a header of its own name:
 * PeoplePoint, for one, comes with PeoplePositions.h.
 */
#include "world/people/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/people/CharacterLoader.h"
#include "world/people/CharacterRandom.h"
#include "world/people/DancePeople.h"
#include "world/people/FigureDressing.h"
#include "world/people/NPCPersonControl.h"
#include "world/people/PeoplePositions.h"
#include "world/people/PeoplePrefabLoader.h"
#include "world/people/Player.h"
#include "world/people/RideTriger.h"
#include "world/people/SetIKPosition.h"

namespace kerbside {

void RegisterPeople(TypeRegistry& types) {
    types.Add<CharacterLoader>();
    types.Add<CharacterRandom>();
    types.Add<DancePeople>();
    types.Add<NPCPersonControl>();
    types.Add<PeoplePoint>();
    types.Add<PeoplePositions>();
    types.Add<PeoplePrefabLoader>();
    types.Add<Player>();
    types.Add<PoliceAnimatorCtrl>();
    types.Add<PoliceHide>();
    types.Add<RandomPoliceMan>();
    types.Add<RideTriger>();
    types.Add<SetIKPosition>();
}

}  // namespace kerbside
