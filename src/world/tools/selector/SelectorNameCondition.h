#pragma once

#include "world/tools/selector/SelectorCondition.h"

namespace kerbside {

/// Culls results by parts of their names, in any letter case.
class SelectorNameCondition : public SelectorCondition {
public:
    /// The parent's name must hold one of them, if there is a parent.
    std::vector<std::string> parentKeyWords;
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;

    static void Describe(TypeInfo<SelectorNameCondition>& type);

    void CullResult() override;
};

}  // namespace kerbside
