/*
 * Spawns small trees of mission steps from text, lets them run for a moment and compares object
 * names, since a step shows its state as a suffix on its own name: "--Running...", "--Done" or
 * none yet. Most tests build with Step and Steps, then finish a step by hand through Node and read
 * the outcome through Names. The later ones check how a flat node list becomes a tree and is
 * captured back, how typed text entries are set on a node's fields, and how vector arrays are
 * written as text.
 */
#include <stdexcept>

#include "engine/scene/TypeRegistry.h"
#include "level/mission/EasyPrefabNode.h"
#include "level/mission/MissionNode.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MissionGraph : public GameTest {
protected:
    /// Each step is written as the fields of its MissionNode, and may be followed by its children.
    Ref<SceneObject> Steps(const std::string& children) {
        // The text is pasted in as the value of a key, so it has to be a whole bracketed list.
        const Ref<SceneObject> root = Spawn("children: " + children);
        Run(0.2s);
        return root;
    }

    // Doubled braces are literal ones to fmt, so Step("B") gives {name: B, components:
    // {MissionNode: {nodeName: B, }}, children: []}. The comma left over when there are no fields
    // is allowed in a YAML flow mapping. The object and its node share one name, by which Node can
    // find it.
    static std::string Step(const std::string& name, const std::string& fields = "",
                            const std::string& children = "[]") {
        return fmt::format(
            "{{name: {0}, components: {{MissionNode: {{nodeName: {0}, {1}}}}}, children: {2}}}",
            name, fields, children);
    }

    // A parent comes before its children, and objects without a MissionNode, such as Prop, leave
    // no entry.
    static std::vector<std::string> Names(Ref<SceneObject> root) {
        std::vector<std::string> names;
        for (const auto& node : root->GetComponentsInChildren<MissionNode>()) {
            names.push_back(node->Name());
        }
        return names;
    }

    // The name must be the current one, suffix included, as in "Y--Running...". The result is
    // dereferenced at once, so the object has to exist.
    static MissionNode& Node(const std::string& name) {
        return *FindObject(name)->GetComponent<MissionNode>();
    }

    // Goes at the head of a list, hence the comma at its end.
    const std::string start = "{template: Steps/Start}, ";
};

TEST_F(MissionGraph, AChainRunsToItsFirstWaitingStep) {
    const auto root = Steps("[" + start + Step("A", "isAutoComplete: true") + "," + Step("B") +
                            "," + Step("C") + "]");
    EXPECT_THAT(Names(root), ElementsAre("Start--Done", "A--Done", "B--Running...", "C"));
}

TEST_F(MissionGraph, AChildCompletesItsParentAndItsSiblingsGoOn) {
    // X and Y run side by side because P is parallel. Y then completes P while X is still running,
    // and the chain moves on to Q. Prop has no MissionNode and stands among the steps to show that
    // such children are tolerated.
    const std::string children =
        "[" + Step("X") + ", {name: Prop}," + Step("Y", "isCompleteParent: true") + "]";
    const auto root =
        Steps("[" + start + Step("P", "isParent: true, isParallel: true", children) + "," +
              Step("Q", "isParent: true", "[{name: Prop}," + Step("Z") + "]") + "]");
    Node("Y--Running...").MissionComplete();
    EXPECT_THAT(Names(root), ElementsAre("Start--Done", "P--Done", "X--Running...", "Y--Done",
                                         "Q--Running...", "Z"));
}

TEST_F(MissionGraph, AJumpStartsTheChosenSiblingOrNothing) {
    // There is no Start here, so nothing runs until B is completed by hand. JumpTo counts from 0:
    // 1 is B itself, which therefore reads as running again and not as done. With three steps, 3
    // is just past the end and -1 just before it, and neither starts anything.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"jumpType: BACK", {"A--Running...", "B--Done", "C"}},
        {"jumpType: JUMP, JumpTo: 1", {"A", "B--Running...", "C"}},
        {"jumpType: JUMP, JumpTo: 3", {"A", "B--Done", "C"}},
        {"jumpType: JUMP, JumpTo: -1", {"A", "B--Done", "C"}},
    };
    for (const auto& [fields, expected] : cases) {
        const auto root = Steps("[" + Step("A") + "," + Step("B", fields) + "," + Step("C") + "]");
        Node("B").MissionComplete();
        EXPECT_EQ(Names(root), expected) << fields;
        // Every case uses the same names, so this tree must be gone before Node("B") searches the
        // scene again.
        DestroyNow(root);
    }
}

TEST_F(MissionGraph, ANodeListBuildsItsTreeAndCapturesItBack) {
    // Depth turns the flat list into a tree: a record of depth 1 goes under the nearest record of
    // depth 0 before it. That makes one group with two children and another with one.
    const Ref<SceneObject> root = Spawn(R"(
components:
  EasyPrefabNode:
    AutoCreat: true
    nodeList:
      - {prefab: Steps/Group, position: [10, 0, 0], angle: [0, 90, 0]}
      - {prefab: Steps/Group, depth: 1, position: [0, 0, 2]}
      - prefab: Steps/Group
        depth: 1
        exData:
          - {Name: nodeName, type: System.String, value: Loop}
          - {Name: jumpType, type: MissionNode+JumpType, value: BACK}
      - {prefab: Steps/Group}
      - {prefab: Steps/Group, depth: 1}
children: [{name: Scenery}]
)");
    RunFrames();
    // Scenery is child 0, so the first group is child 1. Its quarter turn about y swings the
    // child's offset (0, 0, 2) to (2, 0, 0), and 10 + 2 gives 12.
    EXPECT_THAT(root->GetTransform().Child(1)->Child(0)->Position(), IsNear(Vec3(12, 0, 0), 1e-4f));

    EasyPrefabNode& holder = *root->GetComponent<EasyPrefabNode>();
    holder.GetNowData();
    std::string outline;
    for (const EasyPrefabNodeData& record : holder.nodeList) {
        outline += fmt::format("{}{} ", record.depth, record.isFirsrOfChild ? "*" : "");
    }
    // A star marks the first record among its siblings. The second group is a later root and has
    // none, and Scenery, which did not come from the list, adds no record.
    EXPECT_EQ(outline, "0* 1* 1 0 1* ");

    holder.LoadAsset();
    RunFrames();
    // Loading again replaces the built objects: Scenery and two groups make 3, where adding to
    // them would make 5. Loop's jump type shows that the extra data survived the capture too.
    EXPECT_EQ(root->GetTransform().ChildCount(), 3);
    EXPECT_EQ(Node("Loop").jumpType, MissionNode::JumpType::BACK);
}

// Gives MissionNode a list field to set. The braces make one element of value 9, not nine
// elements, so a test can tell replacing the list from appending to it.
class Tuned : public MissionNode {
public:
    std::vector<float> gains{9};

    static void Describe(TypeInfo<Tuned>& type) {
        type.Base<MissionNode>().Field("gains", &Tuned::gains);
    }
};

TEST_F(MissionGraph, ABadEntryIsLoggedAndDoesNotStopTheOthers) {
    TypeRegistry::Global().Add<Tuned>();
    const Ref<Tuned> node = Make<Tuned>("Stop");
    // Spaces around list items and around "true" are accepted. The broken list follows a good one
    // for the same field, so it must leave 1, 2.5, 3 whole. The good isParent entry comes last,
    // and is reached only if the bad ones before it do not end the loop.
    node->SetExData({{"JumpTo", "System.Int32", "2.5"},
                     {"colour", "System.String", "red"},
                     {"isParallel", "System.Int32", "1"},
                     {"jumpType", "MissionNode+JumpType", "Back"},
                     {"gains", "List.System.Single", "1 , 2.5,3"},
                     {"gains", "List.System.Single", "1,,3"},
                     {"isParent", "System.Boolean", " true "}});

    EXPECT_TRUE(
        Logged("Stop -> Field Name JumpTo Set Value Error  -> type System.Int32 ->value  2.5"));
    EXPECT_TRUE(Logged("Stop didn't have a field :(colour)"));
    EXPECT_EQ(CountLogged("Set Value Error"), 3);
    EXPECT_EQ(node->JumpTo, 0);
    EXPECT_FALSE(node->isParallel);
    EXPECT_EQ(node->jumpType, MissionNode::JumpType::NEXT);
    EXPECT_THAT(node->gains, ElementsAre(1, 2.5, 3));
    EXPECT_TRUE(node->isParent);

    // The new record goes to the back of dataList, its values joined by commas without spaces.
    node->RegisterListValue(node->gains, "gains");
    EXPECT_EQ(node->dataList.back().ToString(), "(gains,List.System.Single, 1,2.5,3)");
}

// Spaces part the components and a bar parts the vectors. A vector with too few numbers throws
// instead of being filled up with zeros.
TEST(VectorArrays, HaveOneTextForm) {
    const std::vector<Vec3> vectors{{1, 2, 3}, {0, 0.5f, 0}};
    EXPECT_EQ(EasyPrefabExData::SerializeVector3Array(vectors), "1 2 3|0 0.5 0");
    EXPECT_EQ(EasyPrefabExData::DeserializeVector3Array("1 2 3|0 0.5 0"), vectors);
    EXPECT_THAT([] { EasyPrefabExData::DeserializeVector3Array("1 2|0 0 0"); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("3 components but got 2")));
}

}  // namespace
}  // namespace kerbside
