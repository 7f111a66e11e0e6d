#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// Which mode the player has chosen, story or free. Every answer comes from the preferences.
class ModeInfo : public Component {
public:
    // The preferences' keys, which others may read and write too.
    const std::string IsFreeMode = "IsFreeMode";
    const std::string FreeModeIsUnLock = "FreeModeIsUnLock";
    const std::string HaveEnteredFreeMode = "HaveEnteredFreeMode";
    const std::string carPosition_X = "carPosition_X";
    const std::string carPosition_Y = "carPosition_Y";
    const std::string carPosition_Z = "carPosition_Z";
    const std::string carAngle_X = "carAngle_X";
    const std::string carAngle_Y = "carAngle_Y";
    const std::string carAngle_Z = "carAngle_Z";

    static void Describe(TypeInfo<ModeInfo>& type);
    static Ref<ModeInfo> GetSington();

    /// Chooses story mode, once for an installation.
    void GameStartSet();
    bool IsInFreeMode() const;

    // Free mode is open from the start, so no stars are counted towards it.
    bool UnlockFreeMode() const { return true; }
    int NowStarNumber() const { return 0; }
    bool ShowCanPlayFreeMode() const { return false; }

    void StoreCarPosition(Vec3 position, Vec3 angle);
    Vec3 oldCarPosition() const;
    Vec3 oldCarAngle() const;

    void OnStart() override { GameStartSet(); }

private:
    static inline Ref<ModeInfo> sington;
};

}  // namespace kerbside
