/*
 * Drives the placeholder tools through small scenes and templates: props that swap their skin,
 * random survivors, spread-out preloading, a prefab list and a rectangle swap. Assets are written
 * before the scene or list that names them, then frames are run so that the components can act,
 * and the hierarchy that is left is checked. A Ref that tests false stands for an object that has
 * been destroyed.
 */
#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "support/GameTest.h"
#include "world/scenery/SceneChanger.h"
#include "world/tools/ItemSkin.h"
#include "world/tools/PrefabItemPreload.h"
#include "world/tools/SceneObjectPrefabList.h"
#include "world/tools/SceneObjectPrefabReplace.h"

namespace kerbside {
namespace {

using Placeholders = GameTest;

TEST_F(Placeholders, SkinsChangeByThemselvesOnlyInTheGarage) {
    for (const std::string scene : {"Yard", "Garage"}) {
        WriteAsset("scenes/" + scene + ".yaml", "objects: [{template: Workshop/Grove}]");
    }
    *SceneChanger::index = 3;
    LoadScene("Yard");
    RunFrames(2);
    // All four placeholders still carry their ItemSkin in Yard; the same template loaded as Garage
    // has clones in their place.
    EXPECT_EQ(FindComponents<ItemSkin>().size(), 4u);

    LoadScene("Garage");
    RunFrames(2);
    const Transform& grove = FindObject("Grove")->GetTransform();
    ASSERT_EQ(grove.ChildCount(), 4);
    EXPECT_THAT(grove.Child(1)->Name(), testing::AnyOf("Fir(Clone)", "Spruce(Clone)"));
    EXPECT_EQ(grove.Child(1)->Position(), Vec3(0, 0, 3));
    EXPECT_EQ(grove.Child(1)->LocalScale(), Vec3(1.3f));
}

TEST_F(Placeholders, ARowsDensityThinsThePropsOut) {
    const Ref<SceneObject> desert = CreateObject("Desert");
    for (int i = 0; i < 400; ++i) {
        CreateObject("Tree", desert->GetTransform())->AddComponent<ItemSkin>()->ChangeSkin(2);
    }
    RunFrames();
    // 120 of 400 is a density of 0.3. Chance alone spreads the count by about 9, so a tolerance of
    // 30 leaves over three standard deviations.
    EXPECT_NEAR(desert->GetTransform().ChildCount(), 120, 30);
}

TEST_F(Placeholders, WithoutATableOrARowAPlaceholderStays) {
    const Ref<ItemSkin> skin = Make<ItemSkin>();
    skin->ChangeSkin(4);
    skin->type = "Lamp";
    skin->ChangeSkin(0);
    RunFrames();
    EXPECT_TRUE(skin);
}

TEST_F(Placeholders, AsManyAlternativesSurviveAsAreAskedFor) {
    // The target list holds two nulls around A, B and C, and only real children count: asking for
    // 9 leaves 3, not 5.
    for (const auto& [asked, survivors] : {std::pair{0, 0}, {2, 2}, {9, 3}}) {
        const Ref<SceneObject> choice = Spawn(fmt::format(R"(
components: {{RandomDestroy: {{keepCount: {}, targetList: [~, A, B, ~, C]}}}}
children: [{{name: A}}, {{name: B}}, {{name: C}}])",
                                                          asked));
        RunFrames();
        EXPECT_EQ(choice->GetTransform().ChildCount(), survivors);
    }
}

TEST_F(Placeholders, PreloadingIsSpreadOutAndHappensOnceARun) {
    WriteAsset("scenes/Menu.yaml", R"(
objects: [{components: {PrefabItemPreload: {prefabItemList: [Roads/Cone, ~, Skin/Trees/Fir]}}}])");
    LoadScene("Menu");
    const Ref<PrefabItemPreload> first = FindComponent<PrefabItemPreload>();
    Run(1.5s);
    // Half-way through, just one item exists. The null entry yields no instance, so the three
    // listed names end as two. The first preloader outlives the second load and finishes its list,
    // while the second one creates nothing.
    EXPECT_EQ(first->itemInstance.size(), 1u);

    LoadScene("Menu");
    Run(3s);
    ASSERT_EQ(first->itemInstance.size(), 2u);
    EXPECT_FALSE(first->itemInstance[1]->IsActive());
    EXPECT_EQ(FindComponents<PrefabItemPreload>().at(1)->GetTransform().ChildCount(), 0);

    // With the once-a-run setting off, this preloader still runs after the earlier ones, and
    // having no items it soon finishes and destroys itself.
    const Ref<SceneObject> again = Spawn(R"(
components: {PrefabItemPreload: {onlyPreloadInEachStartUp: false, destroyObjectWhenFinish: true}})");
    Run(1.5s);
    EXPECT_FALSE(again);
}

TEST_F(Placeholders, AListReportsNamesakesAndOffersTheLast) {
    WriteAsset("templates/Other/Cone.yaml", "{}");
    const Ref<SceneObjectPrefabList> list = Make<SceneObjectPrefabList>("Props");
    list->prefabs = {Template("Roads/Cone"), Template("Gone"), Template("Other/Cone"),
                     Template("Skin/Trees/Apple")};
    list->SortPrefabList();

    // The cones went in at 0 and 2, so the reported 1 and 2 are positions after sorting. Their
    // relative order is kept, which makes Other/Cone the last.
    EXPECT_TRUE(Logged("PropsError name Conflict with element index 1 and 2"));
    EXPECT_EQ(list->GetPrefab("Cone").Name(), "Other/Cone");
    EXPECT_FALSE(list->GetPrefab("Gone"));
}

TEST_F(Placeholders, ASwappedInRectangleTakesTheOldOnesPlace) {
    const Ref<SceneObject> panel = Spawn(R"(
rect: {size: [400, 300]}
children:
  - {name: Old, rect: {anchorMin: [0, 0], anchorMax: [1, 0.5], margin: 20}, scale: 2}
  - {name: Next, rect: {}})");
    const RectTransform& old = RectOf(*panel->FindChild("Old"));
    RectTransform& fresh = RectOf(*Spawn("{name: New, rect: {size: 10}, scale: 3}"));
    SceneObjectPrefabReplace::CopyTransformInfo(old, fresh, true, true);

    EXPECT_EQ(panel->GetTransform().Child(0)->Name(), "New");
    // The anchors span 400 by 150 of the panel, and a margin of 20 on each side leaves 360 by 110.
    // The newcomer keeps its own scale of 3 rather than taking over 2.
    EXPECT_EQ(fresh.Size(), Vec2(360, 110));
    EXPECT_EQ(fresh.Position(), old.Position());
    EXPECT_EQ(fresh.LocalScale(), Vec3(3));
}

}  // namespace
}  // namespace kerbside
