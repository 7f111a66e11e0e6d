/*
 * Hides the children of other skins through `SceneChanger` on start.
 */
#include "world/scenery/Variants.h"

#include "world/scenery/SceneChanger.h"

namespace kerbside {

void Variants::OnStart() {
    SceneChanger::ShowVariant(GetObject());
}

}  // namespace kerbside
