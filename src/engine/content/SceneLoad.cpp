/*
 * Loads a scene in steps, so that the work is spread over several calls. The first call of Prepare
 * reads the document and collects the templates it names, further calls load up to three of them
 * each, and a last step builds the roots. Readiness is reported from the next call on.
 */
#include "engine/content/SceneLoad.h"

#include <fmt/core.h>

#include "engine/base/PerRun.h"
#include "engine/base/Resources.h"
#include "engine/base/Time.h"
#include "engine/base/Yaml.h"
#include "engine/content/ObjectLoader.h"

namespace kerbside {
namespace {

constexpr size_t templatesPerFrame = 3;

void CollectTemplates(const Value& value, std::vector<std::string>& names) {
    if (value.IsList()) {
        for (const Value& item : value.Items()) CollectTemplates(item, names);
    } else if (value.IsMap()) {
        for (const auto& [key, member] : value.Entries()) {
            CollectTemplates(member, names);
            // A name without a file is left out here, and LoadScene meets it when it builds the
            // object.
            if (key == "template" && member.IsText() && TemplateStore::FileOf(member.AsText()) &&
                std::ranges::find(names, member.AsText()) == names.end()) {
                names.push_back(member.AsText());
            }
        }
    }
}

}  // namespace

Wait SceneLoad::Finished() const {
    return Until([this] { return done; });
}

void SceneLoad::AllowActivation(bool allow) {
    // Allowing it again does not restart the wait for a later frame.
    if (allow && !allowed) allowedInFrame = Time::Frame();
    allowed = allow;
}

bool SceneLoad::MayActivate() const {
    return allowed && Time::Frame() > allowedInFrame;
}

bool SceneLoad::Prepare() {
    if (progress >= heldProgress) return true;
    if (progress == 0) {
        const auto file = Resources::Locate("scenes/" + name + ".yaml");
        if (!file) throw ContentError({}, fmt::format("there is no scene '{}'", name));
        document = yaml::Load(*file);
        CollectTemplates(document, templates);
    } else if (stepsDone < templates.size()) {
        const size_t end = std::min(stepsDone + templatesPerFrame, templates.size());
        while (stepsDone < end) PerRun<TemplateStore>().Require(templates[stepsDone++]);
    } else {
        roots = ObjectLoader::LoadScene(document);
        progress = heldProgress;
        return false;
    }
    // At least 0.1 after the first call, so the document is not read twice. With 3 of 6 templates
    // done it is 0.45.
    progress =
        Lerp(0.1f, 0.8f,
             InverseLerp(0, static_cast<float>(templates.size()), static_cast<float>(stepsDone)));
    return false;
}

void SceneLoad::Discard() {
    for (const Ref<SceneObject>& root : roots) DestroyNow(root);
}

}  // namespace kerbside
