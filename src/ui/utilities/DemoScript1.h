#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Tries the search for components by type name on its own subtree, and keeps what it finds.
class DemoScript1 : public Component {
public:
    bool includeInactive = false;
    std::string targetTypeName;

    std::vector<Ref<Component>> list;
    Ref<Component> current;

    static void Describe(TypeInfo<DemoScript1>& type);

    void OnStart() override { GetComponentList(); }

    void GetComponentList();
};

/// Something for DemoScript1 to find.
class DemoScript2 : public Component {};

}  // namespace kerbside
