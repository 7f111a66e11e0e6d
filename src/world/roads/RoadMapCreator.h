#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"
#include "engine/spline/Polyline.h"
#include "world/roads/RouteStep.h"

namespace kerbside {

class Map;
class RoadMapLoader;
class Template;

/// Lays a level's road, which a designer has either written as a route or had generated and
/// stored. See docs/roads.md.
class RoadMapCreator : public Component {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    bool autoCreat = true;  ///< Lays the road as soon as it is created.
    Ref<RoadMapLoader> mapLoader;
    std::vector<RouteStep> route;  ///< If there is one, it takes the stored road's place.

    // How many tiles of each class a generated road may hold, and how many it may still take.
    int easyCount = 0;
    int mediumCount = 0;
    int hardCount = 0;
    int easyCountSave = 0;
    int mediumCountSave = 0;
    int hardCountSave = 0;

    std::vector<Vec2> mapIndex;     ///< The generated tiles' cells.
    std::vector<Ref<Map>> loadmap;  ///< The laid tiles, from the start tile to the end tile.
    int nowIndex = 0;               ///< Tiles generated so far.
    Vec2 nowVec;                    ///< The cell that the generator has reached.
    int roadNumber = 10;

    // The stored road: one entry in each list for every tile between the start and the end.
    std::vector<std::string> mapsName;
    std::vector<Vec3> mapsPosition;
    std::vector<Vec3> mapsAnlge;
    std::vector<bool> stopsActive;
    Vec3 startMapPosition;
    Vec3 startMapAngle;
    Vec3 endMapPosition;
    Vec3 endMapAngle;
    float BestTime = 0;  ///< Seconds.

    Vec3 endPosition;
    Vec3 endRotation;
    bool hasCreatLevel = true;
    Ref<SceneObject> roadWall;
    Ref<SceneObject> ThiefRoad;

    static void Describe(TypeInfo<RoadMapCreator>& type);

    /// In play, only the first call lays anything.
    void CreatLevel();
    void ClearInstantiateLevel();

    /// The world pose of a place on the laid road, such as "3@0.25" or "End/BayAhead". None, with
    /// a fault logged, when there is no such place.
    std::optional<Pose> Locate(std::string_view place) const;
    /// The right-hand lane of the whole laid road, in the world.
    Polyline Lane() const;

    // Designers' operations.
    /// Generates a random road within the budgets, and stores it. It may run over itself.
    void CrearWorld();
    void CreatOne();
    void Clear();
    /// Notes the pose of the object "FinalPointLoad".
    void SaveEndPosition();

    void OnCreate() override;

private:
    void StoreRoute();
    void Store(std::string name, Vec3 position, Vec3 angles, bool stop);
    void StoreEnds(Vec2 lastCell, Vec2 exit);
    void ClearStoredRoad();
    Ref<Map> Lay(const Template& tile, Vec3 position, Vec3 angles);
    void LayEnds();

    std::map<std::string, Ref<Map>, std::less<>> tilesByName;
};

}  // namespace kerbside
