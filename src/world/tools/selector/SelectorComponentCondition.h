#pragma once

#include "world/tools/selector/SelectorCondition.h"

namespace kerbside {

/// Keeps the results whose objects have a component of some type, or those that lack one.
class SelectorComponentCondition : public SelectorCondition {
public:
    std::string targetComponentName = "Collider";
    bool expectComponent = false;

    static void Describe(TypeInfo<SelectorComponentCondition>& type);

    void Reset() override { ResetFor("Transform"); }
    void CullResult() override;
};

}  // namespace kerbside
