#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Text;

/// Shows the stars that count towards free mode.
class StarsShow : public Component {
public:
    Ref<Text> showStars;

    static void Describe(TypeInfo<StarsShow>& type);

    void OnStart() override;
};

}  // namespace kerbside
