#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class BusRoadInfo;
class DancePeople;

/// A stop outside the mission's steps, where a police officer sees a passenger aboard. It sits on
/// the bay's object and reports through notifications.
class BusParkMission : public Component {
public:
    std::vector<Ref<DancePeople>> list;  ///< The waiting pairs.

    static void Describe(TypeInfo<BusParkMission>& type);

    void OnStart() override { CallAfter("Init", 0.1f); }
    void OnFrame() override;

    void Init();
    /// `obj` is the parked vehicle's "ParkCube".
    void ParkOK(Ref<SceneObject> obj);
    /// Puts the first pair at the start of its walk.
    void SetGetReady() { Send(0, false); }
    /// Sends the first pair walking.
    void Over() { Send(0, true); }
    /// Sends the other pairs, one after another.
    void NextPeople();

private:
    /// Fails when there is no such pair.
    bool Send(int index, bool walk);

    Ref<BusRoadInfo> info;
    int nowindex = 0;
    bool detect = false;  ///< Waiting for all pairs to be gone.
};

}  // namespace kerbside
