#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Lets the player choose among the control schemes: buttons, wheel and tilt.
class CtrlChoose : public Component {
public:
    std::vector<Ref<SceneObject>> yess;  ///< A check mark for each scheme.
    int nowChoose = 0;

    static void Describe(TypeInfo<CtrlChoose>& type);

    /// The player's scheme, from 0 to 2. Anything else that is stored counts as 0.
    static int StoredScheme();

    void Choose1() { Choose(0); }
    void Choose2() { Choose(1); }
    void Choose3() { Choose(2); }
    void Freash();

    void OnStart() override;

private:
    void Choose(int scheme);
};

}  // namespace kerbside
