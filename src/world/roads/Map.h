#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Renderer;
class Transform;

/// A row of an exit table: the ways a tile can be turned for a road that enters it like this.
struct MapData {
    Vec2 inMap;
    std::vector<float> outRotate;  ///< Yaws, in degrees.
    std::vector<Vec2> outMap;      ///< The exit that each yaw gives.

    static void Describe(TypeInfo<MapData>& type);
};

/// A road tile. Of its children "0" to "3" it shows the current environment's.
class Map : public Component {
public:
    bool easy = false;
    bool medium = false;
    bool hard = false;
    std::vector<Ref<Renderer>> list;
    std::vector<MapData> mapDatas;
    bool is90 = false;  ///< It joins its -Z edge to its +X edge, not to the opposite one.
    Vec2 outMapVec;     ///< The grid direction of the next tile.
    Ref<Transform> busStop;

    static void Describe(TypeInfo<Map>& type);

    /// Turns the tile in one of the ways that its exit table allows for this entry direction.
    void ChooseRotateRandom(float x, float y);
    /// Tells a tile in play the grid direction in which it is entered.
    void Enter(Vec2 direction);
    /// A child of "Marks", or of "ReturnMarks" when the tile is driven backwards.
    Ref<Transform> FindMark(std::string_view name) const;

    void DestoryBusStop();
    void BatchObj();
    void SetVisibal() { ShowRenderers(true); }
    void SetDisVisibal() { ShowRenderers(false); }

    void OnCreate() override;
    void OnStart() override;

private:
    void ShowRenderers(bool shown);
};

}  // namespace kerbside
