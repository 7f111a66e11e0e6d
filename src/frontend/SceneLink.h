#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Lets a button lead to another of the menus.
class SceneLink : public Component {
public:
    std::string sceneName;

    static void Describe(TypeInfo<SceneLink>& type);

    /// The direct fade by which the title, the help and the environments are reached.
    static void FadeTo(const std::string& scene);
    void Follow() { FadeTo(sceneName); }
};

}  // namespace kerbside
