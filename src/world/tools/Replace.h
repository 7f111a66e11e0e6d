#pragma once

#include "engine/content/Template.h"

namespace kerbside {

/// A placeholder that turns into a copy of a template as soon as it is created.
class Replace : public Component {
public:
    Template replaceObj;

    static void Describe(TypeInfo<Replace>& type);

    void OnCreate() override;
};

}  // namespace kerbside
