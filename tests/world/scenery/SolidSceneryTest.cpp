#include <algorithm>
#include <limits>
#include <map>

#include <fmt/core.h>

#include "core/NotificationCenter.h"
#include "core/data/GDECarData.h"
#include "core/data/GDEDataExtensions.h"
#include "engine/base/Files.h"
#include "engine/base/Launch.h"
#include "engine/base/Yaml.h"
#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/TypeRegistry.h"
#include "frontend/garage/Garage.h"
#include "support/GameTest.h"
#include "world/scenery/PropColliders.h"

namespace kerbside {
namespace {

/// One model that the dressings plant, with the prop that carries it and the scales it is given,
/// or that a template places by hand with `ModelColliders`.
struct PropKind {
    std::string model;
    std::string prop = "Scenery/Prop";  ///< Empty for one placed by hand.
    Vec2 scale{1};
    bool onPavement = false;  ///< Some copies stand where a vehicle that leaves the road comes.
};

/// Metres from the kerb within which a vehicle that leaves the road is still in play.
constexpr float pavement = 5.2f;

void FindPlantings(const Value& node, std::map<std::string, PropKind>& kinds) {
    if (node.IsList()) {
        for (const Value& item : node.Items()) FindPlantings(item, kinds);
        return;
    }
    if (!node.IsMap()) return;
    const Value* components = node.Find("components");
    if (const Value* model = node.Find("model");
        model && components && components->Find("ModelColliders")) {
        const PropKind kind{model->AsText(), ""};
        kinds.try_emplace(kind.model + " placed by hand", kind);
    }
    for (const auto& [key, value] : node.Entries()) {
        if (key != "Dressing") {
            FindPlantings(value, kinds);
            continue;
        }
        const std::string folder = value["folder"].AsText();
        for (const Value& planting : value["plantings"].Items()) {
            for (const Value& model : planting["models"].Items()) {
                PropKind kind{folder + '/' + model.AsText()};
                if (const Value* prop = planting.Find("prop")) kind.prop = prop->AsText();
                if (const Value* scale = planting.Find("scale")) kind.scale = scale->AsVec2();
                const Value* offset = planting.Find("offset");
                kind.onPavement = offset && offset->AsFloat() < pavement;
                const auto [known, isNew] =
                    kinds.try_emplace(kind.model + " on " + kind.prop, kind);
                known->second.scale = {std::min(known->second.scale.x, kind.scale.x),
                                       std::max(known->second.scale.y, kind.scale.y)};
                known->second.onPavement |= kind.onPavement;
            }
        }
    }
}

/// Read from the content, so that a new kind of prop is driven into as soon as it is planted.
std::vector<PropKind> PlantedKinds() {
    const auto folder = Launch::ShippedAssets() / "templates";
    std::map<std::string, PropKind> kinds;
    for (const auto& file : files::ListTree(folder, ".yaml")) {
        const std::string text = files::Read(file).value_or("");
        if (text.find("Dressing:") == std::string::npos &&
            text.find("ModelColliders") == std::string::npos) {
            continue;
        }
        FindPlantings(yaml::Load(file), kinds);
    }
    std::vector<PropKind> list;
    for (const auto& entry : kinds) list.push_back(entry.second);
    return list;
}

/// Counts the level's failures by leaving the road.
class Referee : public Component {
public:
    int outside = 0;

    static void Describe(TypeInfo<Referee>& type) { type.Method("OutSide", &Referee::OutSide); }

    void OutSide() { ++outside; }
};

/// How the vehicle meets the prop, in degrees between its heading and the kerb.
enum class Approach { HeadOn = 90, Angled = 30, Brushing = 0 };

/// Metres above the ground of the lowest part of a vehicle's body.
constexpr float groundClearance = 0.4f;
/// Frames for which a vehicle's body may cover the middle of a thin post while a hit at speed is
/// being resolved. One that went through would cover it for a third of a second or more.
constexpr int framesOfImpact = 6;

struct Outcome {
    bool solid = true;  ///< The vehicle never lay over the place inside the prop that it aimed at.
    float roll = 0;     ///< Degrees from upright, at the most.
    float lift = 0;     ///< Metres above where it stood, at the most.
    bool levelOn = true;
};

class SolidScenery : public GameTest, public testing::WithParamInterface<PropKind> {
protected:
    SolidScenery() {
        TypeRegistry::Global().Add<Referee>();
        Spawn("{layer: Ground, components: {Collider: {size: [400, 2, 400], centre: [0, -1, 0]}}}");
        referee = Make<Referee>();
        NotificationCenter::DefaultCenter()->AddObserver(referee, "OutSide");
    }

    /// The largest part of the prop that is meant to stop a vehicle, in its own space; empty if
    /// none is. What stands on something that lets a vehicle through, such as a tree on a knoll,
    /// is out of its way.
    static Bounds SolidPart(const Model& model, const Template& prop) {
        if (prop && prop.Get<Collider>())
            return {model.Whole().bounds.min, model.Whole().bounds.max};
        Bounds largest;
        const auto volume = [](const Bounds& box) {
            return box.Size().x * box.Size().y * box.Size().z;
        };
        for (const ModelCollider& collider : model.Data().colliders) {
            const Bounds box{collider.bounds.min, collider.bounds.max};
            if (collider.kind == ModelCollider::Foliage || box.min.y >= groundClearance) continue;
            if (largest.IsEmpty() || volume(box) > volume(largest)) largest = box;
        }
        return largest;
    }

    /// How far a line from a point inside a box goes before it leaves the box, seen from above.
    static float Exit(const Bounds& box, Vec3 from, Vec3 direction) {
        float exit = std::numeric_limits<float>::max();
        for (const int axis : {0, 2}) {
            if (std::abs(direction[axis]) < 1e-3f) continue;
            const float wall = direction[axis] > 0 ? box.max[axis] : box.min[axis];
            exit = std::min(exit, (wall - from[axis]) / direction[axis]);
        }
        return std::max(exit, 0.f);
    }

    /// Drives the vehicle at the target part of the prop, which stands at the origin facing the
    /// road along +Z, with the level's out-of-bounds strip a metre behind it. The strip is
    /// narrower than the part by the vehicle's width, so that only a vehicle that went through or
    /// over the part meets it, and not one that was turned aside past its end.
    Outcome Drive(const std::string& vehicle, float speed, Approach approach, const Bounds& target,
                  const Bounds& whole) {
        const Ref<SceneObject> bus = Spawn(fmt::format("template: Bus/{}", vehicle));
        const Ref<Car> car = bus->GetComponent<Car>();
        const Ref<Collider> shell = bus->GetComponent<Collider>();
        const Vec3 half = shell->size / 2.0f;
        car->aiControlled = true;
        car->topSpeed = std::max(car->topSpeed, speed);

        const Ref<SceneObject> strip = Spawn(fmt::format(
            "{{layer: Bounds, position: [{}, 0, {}], components: {{Collider: {{trigger: true, "
            "size: [{}, 30, 2]}}, OutSideTriger: {{}}}}}}",
            target.Centre().x, target.min.z - 2, std::max(target.Size().x - 2 * half.x, 0.5f)));

        const float radians = glm::radians(static_cast<float>(approach));
        const Vec3 heading{-std::cos(radians), 0, -std::sin(radians)};
        Vec3 aim = target.Centre();
        Vec3 start;
        if (approach == Approach::Brushing) {
            aim.z = target.max.z - 0.25f;
            start = {whole.max.x + half.z + 5, 0, target.max.z + half.x - 0.4f};
        } else {
            start = aim - heading * (Exit(whole, aim, -heading) + half.z + 5);
        }
        start.y = 0;
        bus->GetTransform().SetPosition(start);
        bus->GetTransform().SetForward(heading);
        Run(0.5s);
        const float rest = bus->GetTransform().Position().y;
        car->GetBody().SetVelocity(heading * speed / 3.6f);

        Outcome outcome;
        int covered = 0;
        // Long enough to reach the middle of what lets it through, and to show what follows a hit.
        const float way = glm::length(Flat(aim - start));
        const int frames = static_cast<int>((way / (speed / 3.6f) + 2) * framesPerSecond);
        for (int frame = 0; frame < frames; ++frame) {
            car->throttleInput = std::clamp(0.3f + (speed - car->Speed()) / 5, 0.f, 1.f);
            RunFrames();
            const Transform& pose = bus->GetTransform();
            const Vec3 inside = Inverse(pose.Rotation()) * (aim - pose.Position()) - shell->centre;
            if (std::abs(inside.x) < half.x && std::abs(inside.z) < half.z) ++covered;
            const float tilt = glm::degrees(std::acos(std::clamp(pose.Up().y, -1.f, 1.f)));
            outcome.roll = std::max(outcome.roll, tilt);
            outcome.lift = std::max(outcome.lift, pose.Position().y - rest);
        }
        outcome.solid = covered <= framesOfImpact;
        outcome.levelOn = referee->outside == 0;
        referee->outside = 0;
        Destroy(bus);
        Destroy(strip);
        RunFrames();
        return outcome;
    }

    static float TopSpeed(const std::string& vehicle) {
        const auto record = GDEDataExtensions::TryGetCustom<GDECarData>(vehicle);
        return record->speed + record->speedAdd * Garage::highestLevel;
    }

    Ref<Referee> referee;
};

TEST_P(SolidScenery, StopsOrTurnsAsideEveryVehicleAtAnySpeedAndKeepsItOnItsWheels) {
    const PropKind& kind = GetParam();
    const Asset<Model> model = Resources::Load<Model>(kind.model);
    ASSERT_TRUE(model) << kind.model;
    const Template prop(kind.prop);
    if (kind.onPavement && model->Whole().bounds.Size().y * kind.scale.y > groundClearance) {
        EXPECT_TRUE((prop && prop.Get<Collider>()) || !model->Data().colliders.empty())
            << kind.model << " stands beside the road unmarked as solid or as foliage";
    }
    const std::vector<float> scales = kind.scale.x == kind.scale.y
                                          ? std::vector{kind.scale.x}
                                          : std::vector{kind.scale.x, kind.scale.y};

    for (const float scale : scales) {
        const Ref<SceneObject> planted =
            kind.prop.empty()
                ? Spawn(fmt::format("{{model: {}, components: {{ModelColliders: {{}}}}}}",
                                    kind.model))
                : PlantProp(prop, model, {}, scale);
        ASSERT_TRUE(planted);
        const Bounds seen{model->Whole().bounds.min * scale, model->Whole().bounds.max * scale};
        Bounds target = SolidPart(*model, prop);
        const bool isSolid = !target.IsEmpty();
        target = isSolid ? Bounds{target.min * scale, target.max * scale} : seen;

        for (const char* vehicle : {"car1", "car6"}) {
            for (const float speed : {15.f, 30.f, TopSpeed(vehicle)}) {
                for (const Approach approach :
                     {Approach::HeadOn, Approach::Angled, Approach::Brushing}) {
                    const Outcome got = Drive(vehicle, speed, approach, target, seen);
                    const std::string row = fmt::format(
                        "{:<28} x{:<4.2f} {:<4} {:>4.0f} km/h {:>3} deg: solid {:<3} roll {:>5.1f} "
                        "deg  lift {:>4.2f} m  level on {}",
                        kind.model, scale, vehicle, speed, static_cast<int>(approach),
                        got.solid ? "yes" : "no", got.roll, got.lift, got.levelOn ? "yes" : "no");
                    fmt::print("{}\n", row);
                    EXPECT_EQ(got.solid, isSolid) << row;
                    EXPECT_LT(got.roll, 30) << row;
                    EXPECT_LT(got.lift, 0.5f) << row;
                    if (isSolid) {
                        EXPECT_TRUE(got.levelOn) << row;
                    }
                }
            }
        }
        Destroy(planted);
        RunFrames();
    }
}

void PrintTo(const PropKind& kind, std::ostream* out) {
    *out << kind.model << (kind.prop.empty() ? " placed by hand" : " on " + kind.prop);
}

INSTANTIATE_TEST_SUITE_P(Planted, SolidScenery, testing::ValuesIn(PlantedKinds()));

}  // namespace
}  // namespace kerbside
