#include "level/vehicle/PartyBus.h"

#include <algorithm>

#include "core/NotificationCenter.h"
#include "core/data/GDECarData.h"
#include "core/data/GDEDataExtensions.h"
#include "engine/physics/Car.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

using Item = std::shared_ptr<GDEItemData>;

void Dress(const Asset<Material>& material, const Item& item) {
    if (!material || !item) return;
    const std::string& picture = item->resouce;
    material->texture = Resources::Find<Texture>("CarTex/" + picture);
}

bool IsOwned(const Item& item) {
    return item && item->isunlcok;
}

/// What is fitted when the player owns it; otherwise the last owned choice, or else the first
/// owned item of the list. A preview is stored until the garage is left by Play, and a garage can
/// be left some other way.
Item Owned(const Item& fitted, const Item& lastOwned, const GDEItemList& list) {
    if (IsOwned(fitted)) return fitted;
    if (IsOwned(lastOwned)) return lastOwned;
    const auto owned = std::ranges::find_if(list, IsOwned);
    return owned != list.end() ? *owned : fitted;
}

}  // namespace

void PartyBus::Describe(TypeInfo<PartyBus>& type) {
    type.Field("body", &PartyBus::body)
        .Field("wheel", &PartyBus::wheel)
        .Field("CarName", &PartyBus::CarName)
        .Field("canfresh", &PartyBus::canfresh)
        .Field("borads", &PartyBus::borads)
        .Field("boradHolders", &PartyBus::boradHolders)
        .Field("lan", &PartyBus::lan)
        .Field("nowConnetBody", &PartyBus::nowConnetBody)
        .Field("FirstPositon", &PartyBus::FirstPositon)
        .Method("FreashPartyBusSurface", &PartyBus::FreashPartyBusSurface)
        .Method("FreashPartyBusSurface_Temp_Wheel", &PartyBus::FreashPartyBusSurface_Temp_Wheel)
        .Method("FreashPartyBusSurface_Temp_Color", &PartyBus::FreashPartyBusSurface_Temp_Color);
}

void PartyBus::FreashPartyBusSurface() {
    const auto record = Record();
    if (!record) return;
    const Ref<Car> car = GetComponent<Car>();
    if (!car) {
        Dress(body, record->nowpaint);
        Dress(wheel, record->nowwheel);
        return;
    }
    // Only the garage's exhibits try things on; a vehicle that is driven wears what is owned.
    Dress(body, Owned(record->nowpaint, record->temppaint, record->paint_list));
    Dress(wheel, Owned(record->nowwheel, record->tempwheel, record->wheel_list));
    const auto level = static_cast<float>(record->nowLevel);
    car->maxSteerAngle = record->handl + record->handlAdd * level;
    car->topSpeed = record->speed + record->speedAdd * level;
}

void PartyBus::FreashPartyBusSurface_Temp_Wheel() {
    if (const auto record = Record()) Dress(wheel, record->tempwheel);
}

void PartyBus::FreashPartyBusSurface_Temp_Color() {
    if (const auto record = Record()) Dress(body, record->temppaint);
}

void PartyBus::OnCreate() {
    if (!canfresh) return;
    FreashPartyBusSurface();
    for (const char* name : {"FreashPartyBusSurface", "FreashPartyBusSurface_Temp_Wheel",
                             "FreashPartyBusSurface_Temp_Color"}) {
        NotificationCenter::DefaultCenter()->AddObserver(this, name);
    }
}

std::shared_ptr<GDECarData> PartyBus::Record() const {
    return canfresh ? GDEDataExtensions::TryGetCustom<GDECarData>(CarName) : nullptr;
}

}  // namespace kerbside
