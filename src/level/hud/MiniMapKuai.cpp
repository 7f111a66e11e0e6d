/*
 * Asks the mini-map for a square at the start and destroys it on disabling.
 */
#include "level/hud/MiniMapKuai.h"

#include "engine/render/Sprite.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "level/hud/MiniMap.h"

namespace kerbside {

void MiniMapKuai::Describe(TypeInfo<MiniMapKuai>& type) {
    type.Field("mapSprite", &MiniMapKuai::mapSprite)
        .Field("size", &MiniMapKuai::size)
        .Field("uiColor", &MiniMapKuai::uiColor);
}

void MiniMapKuai::OnStart() {
    // Without a map no square is made, which is why OnDisable checks for one.
    if (MiniMap::single) MiniMap::single->AddMapKuai(*this);
}

void MiniMapKuai::OnDisable() {
    if (inMiniMapUI) Destroy(inMiniMapUI->GetObject());
}

}  // namespace kerbside
