/*
 * Runs operations on a small template called Wood and compares the YAML text that is left on disk.
 * The fixture writes Tree and Wood, which nests Tree, into the asset folder. A test then passes
 * author::Perform a comma-separated list of operations with one argument, and Wood() reads the
 * file again, so layout and comments count as well as values.
 */
#include "author/Operation.h"
#include "engine/base/Files.h"
#include "support/Probe.h"

namespace kerbside {
namespace {

class Author : public ProbeTest {
protected:
    Author() {
        launch.mode = Launch::Mode::Author;
        Restart();
        WriteAsset("templates/Tree.yaml", R"(
components: {Probe: {text: oak, other: Crown}}
children: [{name: Crown, components: {Probe: {}}}])");
        WriteAsset("templates/Wood.yaml", R"(# A wood.
components: {Probe: {source: Tree, onPoke: {object: Old/Crown, call: Probe.Poke}}}
children:
  - {name: Old, template: Tree, rotation: [0, 90, 0], overrides: {Crown: {active: false}}})");
    }

    std::string Wood() { return *files::Read(launch.assetFolders[0] / "templates/Wood.yaml"); }
};

TEST_F(Author, WritesAnOperationsResultBackAsDifferencesFromTheTemplates) {
    // The 5 ends up in number through Add. The planted trees have no name in the file, so the
    // reference in other tells them apart by count: Tree#2 is the second.
    author::Perform("Wood", "Probe.Plant,Probe.Plant,Probe.Add", 5);
    EXPECT_EQ(Wood(), R"(# A wood.
components:
  Probe:
    source: Tree
    onPoke: {object: Old/Crown, call: Probe.Poke}
    number: 5
    other: Tree#2:Probe
children:
  - {name: Old, template: Tree, rotation: [0, 90, 0], overrides: {Crown: {active: false}}}
  - {template: Tree, position: [1, 2, 3], components: {Probe: {number: 7}}}
  - {template: Tree, position: [1, 2, 3], components: {Probe: {number: 7}}}
)");
    EXPECT_THAT(TakeDiary(), testing::IsEmpty());
}

TEST_F(Author, ChangesGoWhereTheFileAlreadySpeaksOfThem) {
    WriteAsset("templates/Sign.yaml", R"(
parameters: {size: Probe.number, both: [Probe.text, Face:Probe.text]}
rect: {}
components: {Probe: {}}
children: [{name: Face, components: {Probe: {}}}])");
    WriteAsset("templates/Lit.yaml", "{template: Sign, children: [{name: Lamp}]}");
    WriteAsset("templates/Wood.yaml", R"(
template: Sign
mixin: Lit
with: {size: 3, both: oak}
rect: {size: 40}
overrides: {$Face: {tag: Front}})");
    // Both Adds raise a number by one. The root's number is fed by the size parameter, so 3
    // becomes 4 under with. Face has no such parameter, so its number joins the existing $Face
    // override, and Lamp, which had no entry, gets a new one.
    author::Perform("Wood", "Probe.Add,Face:Probe.Add,Lamp:SceneObject.SetActive", false);
    EXPECT_EQ(Wood(), R"(template: Sign
mixin: Lit
with: {size: 4, both: oak}
rect: {size: 40}
overrides: {$Face: {tag: Front, components: {Probe: {number: 1}}}, Lamp: {active: false}}
)");
}

TEST_F(Author, AnOperationThatChangesNothingDoesNotTouchTheFile) {
    const std::string before = Wood();
    author::Perform("Wood", "Probe.Poke", {});
    EXPECT_EQ(Wood(), before);
}

TEST_F(Author, AFailedOperationLeavesTheFileAlone) {
    const std::string before = Wood();
    EXPECT_ANY_THROW(author::Perform("Wood", "Probe.Fell", {}));
    EXPECT_ANY_THROW(author::Perform("Wood", "Probe.Add", "many"));
    // Compared after both failures, so neither may leave a partial result behind.
    EXPECT_EQ(Wood(), before);
}

}  // namespace
}  // namespace kerbside
