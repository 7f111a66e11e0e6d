/*
 * Turns references written in a content file into the object, component or template root they
 * name. Locate sorts them by form: a map names a template, text is a path that may end in a colon
 * and a component, and other values yield their object themselves. Follow walks the path from
 * `here`, with Step for plain names and FindNamed for a leading '$'. Results depend on which
 * objects exist when the call is made.
 */
#include "engine/content/FileScope.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/content/TemplateStore.h"
#include "engine/content/WrittenForm.h"
#include "engine/scene/MemberName.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {
namespace {

/// By its name, or as "Cone#2" by its number among the children of that name.
Ref<SceneObject> ChildAt(const SceneObject& parent, std::string_view step) {
    if (const Ref<SceneObject> named = parent.FindChild(step)) return named;
    for (const Transform* child : parent.GetTransform().ChildList()) {
        if (step.starts_with(child->Name()) && StepTo(*child) == step) return child->GetObject();
    }
    return nullptr;
}

}  // namespace

Ref<Object> FileScope::Locate(const Value& reference) const {
    if (reference.IsMap()) {
        reference.AllowKeys({"template"});
        return PerRun<TemplateStore>().Require(reference["template"]).root;
    }
    if (!reference.IsText()) return reference.AsObject();

    const std::string text = reference.AsText();
    // The last colon counts: "Gate:2/Lamp:Light" gives the path "Gate:2/Lamp" and the component
    // "Light". A colon at the very end is followed by the string's null, so the whole text is a
    // path.
    const size_t colon = text.rfind(':');
    // A colon that is followed by a number belongs to an object's name.
    if (colon == std::string::npos || !std::isalpha(static_cast<unsigned char>(text[colon + 1]))) {
        return Follow(text, reference);
    }
    return ComponentName::Parse(text.substr(colon + 1), reference)
        .RequireOn(Follow(text.substr(0, colon), reference), reference);
}

SceneObject& FileScope::Follow(std::string_view path, const Value& source) const {
    const std::vector<std::string> names = Split(path, '/');
    Ref<SceneObject> object = here;  // None stands for a scene's list of objects.
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        if (i == 0 && path.starts_with('/')) {
            object = file.isScene ? nullptr : file.roots.front();
        } else if (name == ".." && object && (file.isScene || object->GetTransform().Parent())) {
            // Above a scene's root lies the list, where the next name can pick another root. A
            // template's root has no way up, so there ".." is looked up as a child's name.
            const Ref<Transform> parent = object->GetTransform().Parent();
            object = parent ? &parent->GetObject() : nullptr;
        } else if (name != "." && !name.empty()) {
            object = i == 0 && name.starts_with('$') ? FindNamed(name.substr(1), source)
                                                     : Step(object, name);
            // None also means the scene's list, so without this break "Lost/Lamp" would go on to
            // find a root named "Lamp".
            if (!object) break;
        }
    }
    if (!object) source.Fail(fmt::format("there is no object '{}' from '{}'", path, here.Path()));
    return *object;
}

Ref<SceneObject> FileScope::Step(Ref<SceneObject> from, std::string_view name) const {
    if (from) return ChildAt(*from, name);
    const auto found =
        std::ranges::find_if(file.roots, [&](const auto& root) { return root->Name() == name; });
    return found == file.roots.end() ? nullptr : *found;
}

Ref<SceneObject> FileScope::FindNamed(std::string_view name, const Value& source) const {
    std::vector<Ref<SceneObject>> named;
    for (const Ref<SceneObject>& object : file.written) {
        if (object && object->Name() == name) named.push_back(object);
    }
    // Objects inside nested templates count only when no written object has the name.
    if (named.empty()) {
        for (const Ref<SceneObject>& root : file.roots) {
            for (const auto& part : root->GetComponentsInChildren<Transform>(Inactive::Include)) {
                if (part->Name() == name) named.emplace_back(part->GetObject());
            }
        }
    }
    if (named.size() <= 1) return named.empty() ? nullptr : named.front();

    // Climbs until a branch holds exactly one candidate: with a "Lamp" in each of two rooms, the
    // one in the room of `here` wins.
    for (Ref<Transform> branch = here.GetTransform(); branch; branch = branch->Parent()) {
        const auto isNear = [&](const auto& object) {
            return object->GetTransform().IsWithin(*branch);
        };
        if (std::ranges::count_if(named, isNear) == 1) return *std::ranges::find_if(named, isNear);
    }
    source.Fail(fmt::format("several objects are named '{}'", name));
}

}  // namespace kerbside
