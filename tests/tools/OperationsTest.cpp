/*
 * Applies authoring operations to templates and checks what a fresh launch makes of the saved
 * result. Perform copies a template into the test's asset folder, runs the operations there and
 * restarts, so the assertions see what reached the file and not what was left in memory. Calls
 * with the same name build on one another, which several tests use to spread a job over more than
 * one launch.
 */
#include "author/Operation.h"
#include "engine/base/Resources.h"
#include "engine/content/Template.h"
#include "level/mission/EasyPrefabNode.h"
#include "support/GameTest.h"
#include "world/animals/MakePositions.h"
#include "world/roads/RoadMapCreator.h"
#include "world/tools/GetColorData.h"
#include "world/tools/ItemSkin.h"
#include "world/tools/selector/SceneObjectSelector.h"

namespace kerbside {
namespace {

using testing::AnyOf;

/// The game's own operations, on copies of the shipped templates.
class Operations : public GameTest {
protected:
    Operations() { launch.mode = Launch::Mode::Author; }

    /// Returns the template as the next launch reads it.
    Ref<SceneObject> Perform(const std::string& name, const std::string& operations,
                             const Value& argument = {}) {
        const std::string path = "templates/" + name + ".yaml";
        // Reading finds a copy written earlier in the same test, so a second call goes on from the
        // first one's result. A name that cannot be read stops the test at value().
        WriteAsset(path, Resources::Read(path).value());
        // The first restart lets the operations start from the copied file, the second makes the
        // returned template come from what they saved.
        Restart();
        author::Perform(name, operations, argument);
        Restart();
        return Template(name).Root();
    }

    static Vec3 PositionOf(Ref<SceneObject> root, const std::string& path) {
        // The path must exist, as the result of Find is used unchecked.
        return root->GetTransform().Find(path)->Position();
    }
};

TEST_F(Operations, AGeneratedRoadIsStoredAndLaidInPlay) {
    WriteAsset("templates/Trial.yaml", R"(
template: Level/Base
with: {route: [Straight]}
components: {RoadMapCreator: {easyCount: 3, hardCount: 1}})");
    // Generating leaves a single child in the template: the road is kept as data, and its pieces
    // appear once the level is instantiated in play.
    EXPECT_EQ(Perform("Trial", "RoadMapCreator.CrearWorld")->GetTransform().ChildCount(), 1);

    // The mode takes effect with the restart, so both lines are needed before the level is
    // instantiated.
    launch.mode = Launch::Mode::Test;
    Restart();
    EXPECT_EQ(Instantiate(Template("Trial"))->GetComponent<RoadMapCreator>()->loadmap.size(), 6u);
}

TEST_F(Operations, ALevelsStepsComeOutOfItsListAndGoBackIn) {
    const std::string level = "Level/Level2";
    // Loads the template anew at each call and returns a copy of the list, so the same expression
    // gives the steps before and after the operations.
    const auto steps = [&] { return Template(level).Get<EasyPrefabNode>()->nodeList; };
    const size_t count = steps().size();

    const auto unpacked = Perform(
        level,
        "RoadMapCreator.CreatLevel,EasyPrefabNode.LoadAsset,RoadMapCreator.ClearInstantiateLevel");
    // One child for each step, beside the one the level has anyway.
    EXPECT_EQ(unpacked->GetTransform().ChildCount(), 1 + static_cast<int>(count));

    // The children have to be gathered into the list before they are removed.
    const auto packed = Perform(level, "EasyPrefabNode.GetNowData,EasyPrefabNode.CleanNodes");
    EXPECT_EQ(packed->GetTransform().ChildCount(), 1);
    ASSERT_EQ(steps().size(), count);
    EXPECT_EQ(steps()[1].prefab.Name(), "Steps/PlacePlayer");
    EXPECT_EQ(steps()[1].position, Vec3(3, 0, 10));
}

TEST_F(Operations, APanelTweenPutsEveryTweenOfItsNameInAPose) {
    WriteAsset("templates/Lids.yaml", R"(
rect: {}
components: {Zolvi.Widget.UITween: {tweenName: Lid, tweenType: uiScale, hideScale: 0.25}}
children:
  - name: Other
    rect: {}
    components: {Zolvi.Widget.UITween: {tweenName: Lid, tweenType: uiScale, hideScale: 0.5}})");
    // The component's name has dots in it, so the operation is the part after the last dot. Both
    // tweens are called Lid, yet each takes its own hideScale.
    const auto lids = Perform("Lids", "Zolvi.Widget.UITween.SetUIHideByName");
    EXPECT_EQ(lids->GetTransform().LocalScale(), Vec3(0.25f));
    EXPECT_EQ(lids->GetTransform().Find("Other")->LocalScale(), Vec3(0.5f));
}

TEST_F(Operations, ProbesFindTheTemplatesGroundButNotTheirOwnObject) {
    Ref<SceneObject> table = Perform(
        "Workshop/Worktable",
        "MakePositions.clearPositions,MakePositions.makePositions,MakePositions.setOnterrain");
    const auto flock = table->GetComponentInChildren<MakePositions>();
    // The list must hold the very children of the flock, in their order, with nothing left from
    // before clearPositions.
    ASSERT_EQ(flock->positions, flock->GetTransform().Children());
    EXPECT_EQ(flock->positions.size(), 6u);
    for (const Ref<Transform>& marker : flock->positions) {
        // The ground is a slope of 20 degrees that passes through height 2 at z = 0, and markers
        // stand 0.5 above it. At z = 1 the ground is at about 2.364 and the marker at 2.864.
        const float ground = 2 + marker->Position().z * std::tan(Radians(20.0f));
        EXPECT_NEAR(marker->Position().y, ground + 0.5f, 1e-3);
    }

    table = Perform("Workshop/Worktable",
                    "MakePositions.setSelfOnTerrain,SetGroundPosition.SetTOGround");
    EXPECT_THAT(PositionOf(table, "Flock"), IsNear(Vec3(0, 2.5f, 0), 1e-3f));
    // At z = 0 the ground is at 2, so the crate rests 0.05 above it. A probe that hit the crate
    // itself would give another height.
    EXPECT_THAT(PositionOf(table, "Crate"), IsNear(Vec3(5, 2.05f, 0), 1e-3f));
}

TEST_F(Operations, SmallToolsKeepTheirNotes) {
    const Ref<SceneObject> table =
        Perform("Workshop/Worktable",
                "RoadMapCreator.SaveEndPosition,GetColorData.GetColor,GetColorData.GetColor,"
                "SceneObjectPrefabList.SortPrefabList,SceneObjectPrefabReplace.Swap",
                "Lime");
    const auto road = table->GetComponentInChildren<RoadMapCreator>();
    EXPECT_EQ(road->endPosition, Vec3(4, 0, 250));
    EXPECT_EQ(road->endRotation, Vec3(0, 90, 0));
    // GetColor ran twice, but the colour is noted as one line.
    EXPECT_EQ(table->GetComponent<GetColorData>()->colordata, "255,127,0,255\n");

    const Ref<Transform> swapped = table->GetTransform().Child(1);
    EXPECT_EQ(swapped->GetObject().TemplateName(), "Skin/Trees/Lime");
    EXPECT_EQ(swapped->Position(), Vec3(9, 0, 0));
    EXPECT_EQ(swapped->LocalScale(), Vec3(2));
}

TEST_F(Operations, NamesakesInANestedTemplateAreEachReplaced) {
    WriteAsset("templates/Park.yaml", "children: [{template: Workshop/Grove}]");
    const Ref<SceneObject> park = Perform("Park", "qb_Group.Creart1");
    EXPECT_FALSE(park->GetComponentInChildren<ItemSkin>());
    const std::vector<Ref<Transform>> trees = park->GetTransform().Child(0)->Children();
    ASSERT_EQ(trees.size(), 4u);
    // Either kind of tree will do, since the choice between them is not fixed. The names show that
    // all four namesakes were replaced, not just the first that a search by name would find.
    for (const Ref<Transform>& tree : trees) EXPECT_THAT(tree->Name(), AnyOf("Apple", "Birch"));

    // Works on the park as Creart1 left it, and the nested grove goes as well.
    EXPECT_EQ(Perform("Park", "qb_Group.CleanUp")->GetTransform().ChildCount(), 0);
}

TEST_F(Operations, TheSelectorsResultsAreSavedAndFollowARenamedParent) {
    // Three launches in a row: the results have to survive being saved and loaded before the
    // parent is renamed.
    Perform("Workshop/Search", "SelectorNameCondition.CullResultWithResearch");
    Perform("Workshop/Search", "SelectorTransformCondition.CullTranformLocalRotationY");
    const Ref<SceneObject> search =
        Perform("Workshop/Search", "SceneObjectSelector.RenameWithChildCount", "MainRoad_01");

    const std::vector<Ref<Component>> results =
        search->GetComponent<SceneObjectSelector>()->results;
    ASSERT_EQ(results.size(), 1u);
    // The :3 is the child count added to the new name. The saved reference follows the rename, and
    // the sibling index below makes sure it is still the same cone.
    EXPECT_EQ(results[0]->Path(), "Search/MainRoad_01:3/Cone");
    EXPECT_EQ(results[0]->GetTransform().SiblingIndex(), 1);
}

}  // namespace
}  // namespace kerbside
