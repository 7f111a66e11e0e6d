#include "author/Operation.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Yaml.h"
#include "engine/content/FileScope.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/ObjectWriter.h"
#include "engine/scene/World.h"
#include "playtest/Selector.h"

namespace kerbside::author {
namespace {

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
    int listener = Log::AddListener(
        [this](Log::Level level, const std::string&) { seen |= level == Log::Level::Fault; });
};

/// An operation's copies of templates become part of the content under their plain names.
void DropCloneSuffixes(SceneObject& root) {
    for (const auto& part : root.GetComponentsInChildren<Transform>(Inactive::Include)) {
        part->GetObject().SetName(ReplaceAll(part->Name(), "(Clone)", ""));
    }
}

}  // namespace

void Perform(const std::string& templateName, const std::string& operation, const Value& argument) {
    const auto file = TemplateStore::FileOf(templateName);
    if (!file) throw std::runtime_error("there is no template '" + templateName + "'");
    const Value document = yaml::Load(*file);
    const Ref<SceneObject> root = ObjectLoader::LoadTemplate(document, templateName).root;
    World::Current().Admit({root});

    const playtest::Selector selector(operation);
    const Ref<SceneMember> target = selector.FindBelow(*root);
    if (!target) throw std::runtime_error(templateName + " has no " + selector.name.component.Text());

    FaultWatch faults;
    const FileObjects objects{.roots = {root}};
    selector.name.Method({}, !argument.IsNone())
        .Call(static_cast<Object*>(target.Get()), argument, FileScope(objects, target->GetObject()));
    World::Current().FinishFrame();
    if (!root) throw std::runtime_error("the operation destroyed the template's root");
    DropCloneSuffixes(*root);

    Value result = ObjectWriter::Write(*root, document.Get("template").AsText());
    if (const Value* parameters = document.Find("parameters")) result.Set("parameters", *parameters);
    const std::string text = OpeningComment(*files::Read(*file)) + yaml::Format(result);
    DestroyNow(root);

    // What cannot be loaded again must not replace what could.
    DestroyNow(ObjectLoader::LoadTemplate(yaml::Parse(text, "the result"), templateName).root);
    if (faults.seen) throw std::runtime_error("the operation ran into a fault");
    if (!files::Write(*file, text)) throw std::runtime_error("cannot write " + file->string());
}

}  // namespace kerbside::author
