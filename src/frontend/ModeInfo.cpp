/*
 * Keeps the chosen mode and a car's position and angle in the preferences and holds no copy of its
 * own, so a change made under the same keys by other code shows at the next read. The first start
 * resets the mode flags once, and a marker key stops later starts from undoing the player's
 * choice.
 */
#include "frontend/ModeInfo.h"

#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"

namespace kerbside {

void ModeInfo::Describe(TypeInfo<ModeInfo>& type) {
    type.Property("isInFreeMode", &ModeInfo::IsInFreeMode)
        .Method("GameStartSet", &ModeInfo::GameStartSet);
}

Ref<ModeInfo> ModeInfo::GetSington() {
    if (!sington) sington = CreateKept<ModeInfo>("ModeInfoSington");
    return sington;
}

void ModeInfo::GameStartSet() {
    // The marker is written after the three flags, so a run cut short before it simply repeats the
    // resets next time.
    if (Preferences::GetInt("FristTime_Set") != 0) return;
    Preferences::SetInt(IsFreeMode, 0);
    Preferences::SetInt(FreeModeIsUnLock, 0);
    Preferences::SetInt(HaveEnteredFreeMode, 0);
    Preferences::SetInt("FristTime_Set", 1);
}

bool ModeInfo::IsInFreeMode() const {
    // Exactly 1 means free mode; any other stored number reads as story mode.
    return Preferences::GetInt(IsFreeMode) == 1;
}

void ModeInfo::StoreCarPosition(Vec3 position, Vec3 angle) {
    Preferences::SetFloat(carPosition_X, position.x);
    Preferences::SetFloat(carPosition_Y, position.y);
    Preferences::SetFloat(carPosition_Z, position.z);
    Preferences::SetFloat(carAngle_X, angle.x);
    Preferences::SetFloat(carAngle_Y, angle.y);
    Preferences::SetFloat(carAngle_Z, angle.z);
}

Vec3 ModeInfo::oldCarPosition() const {
    return {Preferences::GetFloat(carPosition_X), Preferences::GetFloat(carPosition_Y),
            Preferences::GetFloat(carPosition_Z)};
}

Vec3 ModeInfo::oldCarAngle() const {
    return {Preferences::GetFloat(carAngle_X), Preferences::GetFloat(carAngle_Y),
            Preferences::GetFloat(carAngle_Z)};
}

}  // namespace kerbside
