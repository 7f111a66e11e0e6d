/*
 * Runs the object search and its culling conditions on fresh copies of one workshop template. A
 * search fills the selector's results, a condition then removes entries from that same list, and
 * the remaining names are compared as one string. The later tests cover the static helpers for
 * duplicates, names, hierarchy and asset filters, which need no search of their own.
 */
#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "support/GameTest.h"
#include "world/tools/selector/SelectorCondition.h"

namespace kerbside {
namespace {

using Selector = SceneObjectSelector;

class Selecting : public GameTest {
protected:
    // Names are joined in result order with repeats kept, so an expected string checks order and
    // duplicates too. An empty string means that everything was culled.
    static std::string Found(const Selector& selector) {
        std::vector<std::string> names;
        for (const Ref<Component>& result : selector.results) names.push_back(result->Name());
        return Join(names, " ");
    }
};

TEST_F(Selecting, EachConditionCullsByItsOwnSettings) {
    WriteAsset("materials/Poster.yaml", "{shader: Unlit, _MainTex: Icons/Check}");
    // The first column is the middle part of a type name, the second the YAML fields set on that
    // condition. A field left out is not an empty filter: the Name row without fields keeps just
    // the cones. That is why some rows clear a list with []. In the MeshFilter row with three
    // words, Lamp survives, so the empty word matches nothing and lamp does not match Lamp. Barr
    // and rier both match the Railing's tag, so part of a tag is enough.
    const struct {
        const char* condition;
        const char* fields;
        const char* found;
    } cases[] = {
        {"Component", "expectComponent: true", "Cone Cone"},
        {"Component", "targetComponentName: RectTransform, expectComponent: false",
         "MainRoad_01 Cone Cone Lamp Bridge Railing"},
        {"Image", "exceptSprites: []", "Tick Cross"},
        {"Image", "exceptSprites: [Icons/Check]", "Cross"},
        {"Image", "exceptSprites: [], expectSprites: [Icons/Play, Icons/Check]", "Tick"},
        {"MeshFilter", "selfExceptWords: ['', lamp, Rail]", "Lamp"},
        {"MeshFilter", "selfExpectWords: [], exceptMeshs: [Scenery/Road/Cone]",
         "MainRoad_01 Lamp Railing"},
        {"MeshFilter", "selfExpectWords: [Cone], requireMultiSubMesh: true", ""},
        {"Renderer", "expectMaterials: [], requireSingleMatetrial: true",
         "MainRoad_01 Cone Cone Railing"},
        {"Renderer", "expectMaterials: [], requireMultiMatetrial: true", "Lamp"},
        {"Renderer", "requireSingleMatetrial: true, requireMultiMatetrial: true",
         "MainRoad_01 Lamp"},
        {"Renderer", "expectTextures: [Icons/Check]", "Lamp"},
        {"Renderer", "exceptShaders: [Unlit]", "MainRoad_01"},
        {"Name", "", "Cone Cone"},
        {"Name", "parentKeyWords: [], selfExpectWords: [ridge, NOTE, lamp]", "Bridge Note"},
        {"TagAndLayer", "", "Railing"},
        {"TagAndLayer", "exceptTags: [Barr]", ""},
        {"TagAndLayer", "expectLayers: [], exceptLayers: UI, expectTags: [rier]", "Railing"},
        {"Text", "expectFonts: [Main]", "Title"},
        {"Text", "exceptFonts: [Main]", ""},
        {"Text", "expectFontsStyle: [], exceptFontsStyle: [Outline]", "Note"},
    };
    for (const auto& [condition, fields, found] : cases) {
        const std::string type = fmt::format("Selector{}Condition", condition);
        const Ref<SceneObject> search = Spawn(fmt::format(R"(
template: Workshop/Search
components: {{{}: {{{}}}}}
overrides:
  $Lamp: {{components: {{MeshRenderer: {{material: Scenery/Road, materials: {{tint: Poster}}}}}}}})",
                                                          type, fields));
        for (const auto& filter : search->GetComponents<SelectorCondition>()) {
            // Other conditions on the same object are skipped, so that the result depends on this
            // row's settings alone.
            if (filter->GetType().name != type) continue;
            filter->Reset();
            filter->CullResultWithResearch();
        }
        EXPECT_EQ(Found(*search->GetComponent<Selector>()), found) << type << ": " << fields;
        // Each row spawns its own copy, and this one goes at once so that copies do not pile up.
        DestroyNow(search);
    }
}

TEST_F(Selecting, TransformCullsCompareOneNumberOfThePose) {
    // The method name picks the number and the flag picks the comparison. For the scale, 1 and -1
    // split the five renderers between them, Railing on one side and the other four on the other.
    // A flag of 2 keeps none here.
    const struct {
        const char* cull;
        int flag;
        const char* found;
    } cases[] = {
        {"CullTranformLocalRotationY", 0, "Cone"},
        {"CullTranformLocalScaleX", 1, "Railing"},
        {"CullTranformLocalScaleX", -1, "MainRoad_01 Cone Cone Lamp"},
        {"CullTranformLocalPositionZ", 2, ""},
    };
    for (const auto& [cull, flag, found] : cases) {
        const Ref<SceneObject> search = Spawn(fmt::format(R"(
template: Workshop/Search
components:
  SceneObjectSelector: {{targetTypeName: Renderer}}
  SelectorTransformCondition: {{flag: {}}})",
                                                          flag));
        // The search has to come first, because the cull works on the results it leaves.
        search->SendMessage("SearchType");
        search->SendMessage(cull);
        EXPECT_EQ(Found(*search->GetComponent<Selector>()), found) << cull << " " << flag;
    }
}

TEST_F(Selecting, ASearchGoesOnPastAMissingRootAndCanLeaveOutInactiveObjects) {
    const Ref<SceneObject> search = Spawn(R"(
template: Workshop/Search
components:
  SceneObjectSelector: {roots: [Bridge, ~, $Lamp, MainRoad_01, $Lamp], includeInactive: false})");
    const Ref<Selector> selector = search->GetComponent<Selector>();
    selector->SearchType();
    // Bridge is inactive and adds nothing, nor does the null at index 1, which is logged. Lamp
    // turns up three times: twice as a root and once below MainRoad_01.
    EXPECT_EQ(Found(*selector), "Lamp MainRoad_01 Cone Cone Lamp Lamp");
    EXPECT_TRUE(Logged("Null Root Item Elemnt At Index1"));

    DestroyNow(search->FindChild("MainRoad_01/Cone"));
    // Culling duplicates also drops the entry of the destroyed cone. Of equal entries the last one
    // stays, which is why Lamp now stands at the end instead of the front.
    SelectorCondition::CullDuplicateItems(selector->results);
    EXPECT_EQ(Found(*selector), "MainRoad_01 Cone Lamp");
}

TEST_F(Selecting, ACountInANameIsReplacedAndOtherColonsStay) {
    // Only a number after the last colon counts as an old count, even with a space and a sign:
    // "A:2: -7" loses its -7 but keeps the 2. After "A:" there is no number, so that colon stays
    // and ":1" is added. The 1 is the single child created below.
    for (const auto& [before, after] : {std::pair{"Wall", "Wall:1"},
                                        {"Wall:3", "Wall:1"},
                                        {"A:2: -7", "A:2:1"},
                                        {"A:b", "A:b:1"},
                                        {"A:", "A::1"}}) {
        const Ref<SceneObject> object = CreateObject(before);
        CreateObject("Child", object->GetTransform());
        Selector::RenameWithChildCount(object);
        EXPECT_EQ(object->Name(), after);
    }
}

TEST_F(Selecting, HelpersFindTheirWayInTheHierarchy) {
    const Ref<Transform> root = Spawn("template: Workshop/Search")->GetTransform();
    const Ref<Transform> road = root->Find("MainRoad_01");
    const Ref<Transform> railing = root->Find("Bridge/Railing");

    // Two transforms in one tree lead to the root they share; in separate trees there is no
    // answer. A null among the candidate parents is passed over.
    EXPECT_EQ(Selector::GetRootParent(road->Child(0), railing), root);
    EXPECT_FALSE(Selector::GetRootParent(road, CreateObject("Stranger")->GetTransform()));
    EXPECT_TRUE(Selector::IsParentContain({nullptr, road}, road->Child(1)));
    EXPECT_FALSE(Selector::IsParentContain({road}, railing));
    EXPECT_EQ(Selector::FirstOrLastChildren(road, 3)->Name(), "Lamp");
    EXPECT_FALSE(Selector::FirstOrLastChildren(railing, 0));
}

TEST_F(Selecting, FilterTextsNameTheKindOfAsset) {
    EXPECT_EQ(Selector::GetFilterStr(Selector::AssetType::All), "t:object");
    EXPECT_EQ(Selector::GetFilterStr(Selector::AssetType::Mesh), "t:Mesh");
    // The form with a type argument ends in a space and the form with an enum value does not, and
    // the comparison is exact.
    EXPECT_EQ(Selector::GetFilterStr<Material>(), "t:Material ");
    EXPECT_EQ(Selector::GetFilterStr<SceneObject>(), "t:Template ");
    EXPECT_TRUE(Selector::IsSubAssetType<Sprite>());
    EXPECT_FALSE(Selector::IsSubAssetType<Transform>());
}

}  // namespace
}  // namespace kerbside
