#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// A designer's note on what an object lacks.
class missText : public Component {
public:
    std::string missinfo;

    static void Describe(TypeInfo<missText>& type);
};

/// A designer's scratch pad.
class DataFillHelper : public Component {
public:
    std::string sourceText;
    std::string resultText;

    static void Describe(TypeInfo<DataFillHelper>& type);
};

}  // namespace kerbside
