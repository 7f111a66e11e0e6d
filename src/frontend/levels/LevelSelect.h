#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class LevelListMaker;
class SelectType1;

/// Makes an icon for each story level, and opens on the page of the player's current one.
class LevelSelect : public Component {
public:
    Ref<LevelListMaker> maker;
    Ref<SelectType1> pageSelect;

    static void Describe(TypeInfo<LevelSelect>& type);

    void Back();

    void OnStart() override;
};

}  // namespace kerbside
