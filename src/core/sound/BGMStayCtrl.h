#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// Starts a menu's playlist, unless it is still playing from the scene before.
class BGMStayCtrl : public Component {
public:
    std::string MusicName = "Cover";

    static void Describe(TypeInfo<BGMStayCtrl>& type);

    void OnStart() override;

private:
    void PlayBGM();
};

}  // namespace kerbside
