#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "level/mission/GetOnBusNode.h"

namespace kerbside {

/// A stop for a dignitary and two bodyguards, during which extra guards stand around the vehicle.
class EscortNode : public GetOnBusNode {
public:
    std::vector<Template> presentPrefabs;  ///< The dignitaries; the same list at every stop.
    Template guardPrefab;                  ///< For the extra guards.
    Template guardPrefab_Follow;
    Template guardPrefab_Driver;

    // Where the three stand at the stop.
    Ref<Transform> presentPeople;
    Ref<Transform> guardPeople1;
    Ref<Transform> guardPeople2;
    /// The world position and angles of each of the three places. Without it they stay as they are.
    std::string positionAndAngles;

    static void Describe(TypeInfo<EscortNode>& type);

    void GetExData() override;
    void SetExData(const ExData& list) override;
    void SetPosition();

protected:
    /// The order of `getInList`.
    enum Member { Dignitary, FirstGuard, SecondGuard };

    /// The preference that remembers which dignitary boarded last.
    static constexpr const char* dignitaryKey = "Star_num";

    EscortNode() = default;

    Ref<Transform> PlaceOf(Member member) const;
    /// Fills `getInList` with new figures, at their places or else all at `place`.
    void CreateEscort(int dignitary, Ref<Transform> place = {});
    void BeginStop(const SceneObject& parkCube);
    /// Tells the vehicle that `getInList` is its escort.
    void RecordEscort();
    void OpenDoor();
    void HideExtraGuards();

private:
    void ShowExtraGuards();

    std::vector<Vec3> savepositions;
};

/// The stop at which the escort gets in.
class PresidentGetOnCar : public EscortNode {
public:
    void CreatePeople() override;
    void ParkOK(Ref<SceneObject> obj) override;

private:
    void WalkIn(Member member);

    int random = 0;  ///< The dignitary's index.
};

/// The stop at which the escort gets out. If none has got in, one is made.
class PresidentGetOffCar : public EscortNode {
public:
    void CreatePeople() override {}
    void ParkOK(Ref<SceneObject> obj) override;

private:
    void WalkOut(Member member);

    int star_num = 0;  ///< The dignitary's index.
};

}  // namespace kerbside
