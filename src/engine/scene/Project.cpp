/*
 * Reads the project file on construction and then translates between layer names and numbers for
 * the rest of the engine. Current hands out the instance kept for the run.
 */
#include "engine/scene/Project.h"

#include <fmt/core.h>

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/base/Yaml.h"
#include "engine/scene/Codec.h"

namespace kerbside {

const Project& Project::Current() {
    return PerRun<Project>();
}

Project::Project() {
    const auto file = Resources::Locate("data/project.yaml");
    if (!file) throw ContentError({}, "the assets are missing: there is no data/project.yaml");
    settings = yaml::Load(*file);
    ReadValue(settings["scenes"], scenes);
    ReadValue(settings["layers"], layers);
    // LayerMask has one bit for each layer, hence the limit.
    if (layers.size() > 32) settings["layers"].Fail("there can be at most 32 layers");
}

int Project::LayerIndex(std::string_view name) const {
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

int Project::ReadLayer(const Value& value) const {
    const std::string text = value.AsText();
    // A number wins over a name, so the text "5" means layer 5 even if a layer is called that.
    // Numbers up to 31 are accepted without having a name.
    const int layer = ParseInt(text).value_or(LayerIndex(text));
    if (layer < 0 || layer >= 32) value.Fail(fmt::format("there is no layer '{}'", text));
    return layer;
}

Value Project::WriteLayer(int layer) const {
    // A negative number becomes a huge index here and so fails the range test below.
    const auto index = static_cast<size_t>(layer);
    // A layer without a name is written as its number, which ReadLayer accepts again.
    return index < layers.size() ? Value(layers[index]) : Value(layer);
}

}  // namespace kerbside
