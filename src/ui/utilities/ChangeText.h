#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Has the text beside it go round a list of texts from a random one, fading each in.
class ChangeText : public Component {
public:
    std::vector<std::string> strs;
    float changetime = 2;  ///< Seconds of game time for each.

    int nowIndex = 0;

    static void Describe(TypeInfo<ChangeText>& type);

    void OnStart() override;

private:
    void Change();
    void NextText();
};

}  // namespace kerbside
