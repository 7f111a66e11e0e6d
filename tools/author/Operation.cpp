/*
 * Edits a template file by calling operations on its live objects. The document is loaded and
 * built into objects, the calls run one after another, and the objects are written back to a
 * document. The file is replaced only if that document differs and its text loads again with the
 * same number of objects. Any failure before that throws and leaves the file as it was.
 */
#include "author/Operation.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Yaml.h"
#include "engine/content/ObjectWriter.h"
#include "engine/scene/World.h"
#include "playtest/Selector.h"

namespace kerbside::author {
namespace {

// Takes the unbroken run of # lines at the top, since formatting the parsed document would lose
// them. Comments further down are not kept.
std::string OpeningComment(const std::string& text) {
    std::string comment;
    for (const std::string& line : Split(text, '\n')) {
        if (!line.starts_with('#')) break;
        comment += line + "\n";
    }
    return comment;
}

/// Notes whether a fault is logged while it lives.
class FaultWatch {
public:
    ~FaultWatch() { Log::RemoveListener(listener); }

    bool seen = false;

private:
    // The listener holds this, so a watch must stay where it was made. Being declared after seen,
    // it is registered once that flag is set up.
    int listener = Log::AddListener(
        [this](Log::Level level, const std::string&) { seen |= level == Log::Level::Fault; });
};

std::vector<Ref<Transform>> PartsOf(const SceneObject& root) {
    return root.GetComponentsInChildren<Transform>(Inactive::Include);
}

void Call(SceneObject& root, const std::string& operation, const Value& argument) {
    const playtest::Selector selector(operation);
    const Ref<SceneMember> target = selector.FindBelow(root);
    if (!target) throw std::runtime_error("the template has nothing to call " + operation + " on");

    const FileObjects objects{.roots = {root}};
    // Whether an argument is given decides which method is looked up. The file scope lets the
    // argument refer to objects of this template.
    selector.name.Method({}, !argument.IsNone())
        .Call(static_cast<Object*>(target.Get()), argument,
              FileScope(objects, target->GetObject()));
    // Work that a call leaves to the end of the frame is done before the caller checks for faults
    // and a lost root.
    World::Current().FinishFrame();
}

/// An operation's copies of templates become part of the content under their plain names.
void DropCloneSuffixes(SceneObject& root) {
    for (const Ref<Transform>& part : PartsOf(root)) {
        part->GetObject().SetName(ReplaceAll(part->Name(), "(Clone)", ""));
    }
}

/// What cannot be loaded again must not replace what could.
void CheckLoads(const std::string& text, const std::string& name, size_t objectCount) {
    const auto root = ObjectLoader::LoadTemplate(yaml::Parse(text, "the result"), name).root;
    const bool isWhole = PartsOf(*root).size() == objectCount;
    // The trial copy goes before the throw, so it is not left behind in either case.
    DestroyNow(root);
    if (!isWhole) throw std::runtime_error("the result would load with other objects than it has");
}

}  // namespace

void Perform(const std::string& templateName, const std::string& operations,
             const Value& argument) {
    const auto file = TemplateStore::FileOf(templateName);
    if (!file) throw std::runtime_error("there is no template '" + templateName + "'");
    const Value document = yaml::Load(*file);
    ObjectWriter writer(document, templateName);
    const Ref<SceneObject> root = writer.Root();
    World::Current().Admit({root});

    FaultWatch faults;
    const std::vector<std::string> calls = Split(operations, ',');
    for (const std::string& call : calls) {
        // Only the last call gets the argument. Addresses are compared, not names: in "Open,Open"
        // the first runs without it and the second with it.
        Call(*root, call, &call == &calls.back() ? argument : Value());
        if (faults.seen) throw std::runtime_error(call + " ran into a fault");
        if (!root) throw std::runtime_error(call + " destroyed the template's root");
    }
    DropCloneSuffixes(*root);

    const Value result = writer.Write();
    // Without a change the file is not rewritten, which also spares its inner comments and layout.
    if (result == document) return;
    const std::string text = OpeningComment(*files::Read(*file)) + yaml::Format(result);
    CheckLoads(text, templateName, PartsOf(*root).size());
    if (!files::Write(*file, text)) throw std::runtime_error("cannot write " + file->string());
}

}  // namespace kerbside::author
