#pragma once

#include <string>

namespace kerbside {

template <class T>
class TypeInfo;

/// The value of one field of a placed object, as text. docs/levels.md lists the types.
struct EasyPrefabsStringData {
    std::string Name;
    std::string type;
    std::string value;

    static void Describe(TypeInfo<EasyPrefabsStringData>& info);

    std::string ToString() const;
};

}  // namespace kerbside
