#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The help screen, which lies between the title and the choice of an environment.
class HelpCtrl : public Component {
public:
    static void Describe(TypeInfo<HelpCtrl>& type);

    void OnBack();
    void OnNext();

    void OnEnable() override;
};

}  // namespace kerbside
