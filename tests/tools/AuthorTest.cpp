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
    author::Perform("Wood", "Probe.Plant", {});
    EXPECT_EQ(Wood(), R"(# A wood.
name: Wood
components:
  Probe: {other: Tree:Probe, source: Tree, onPoke: [{object: Old/Crown, call: Probe.Poke}]}
children:
  - {name: Old, template: Tree, rotation: [0, 90, 0], overrides: {Crown: {active: false}}}
  - {template: Tree, position: [1, 2, 3], components: {Probe: {number: 7}}}
)");
    EXPECT_THAT(TakeDiary(), testing::IsEmpty());
}

TEST_F(Author, AFailedOperationLeavesTheFileAlone) {
    const std::string before = Wood();
    EXPECT_ANY_THROW(author::Perform("Wood", "Probe.Fell", {}));
    EXPECT_ANY_THROW(author::Perform("Wood", "Probe.Add", "many"));
    EXPECT_EQ(Wood(), before);
}

}  // namespace
}  // namespace kerbside
