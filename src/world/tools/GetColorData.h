#pragma once

#include <string>

#include "engine/math/Colour.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// A designer's log of the colours that were tried.
class GetColorData : public Component {
public:
    Colour nowColor = colours::clear;
    Colour oldColor = colours::clear;
    std::string colordata;

    static void Describe(TypeInfo<GetColorData>& type);

    /// Appends a line such as "255,127,0,255", unless the colour is the one last logged.
    void GetColor();
};

}  // namespace kerbside
