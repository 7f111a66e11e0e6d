#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace kerbside {

/// The records of a JSON file below assets/data. Each is an object that names its schema in
/// "_gdeSchema"; members that start with "_gdeSchema_" describe schemas and are no records.
class GameData {
public:
    /// On failure logs why, and holds no records.
    bool Open(const std::string& name);

    /// All records by key, in the file's order.
    const Value& Table() const { return table; }
    /// Null unless the key names a record of that schema.
    const Value* Find(std::string_view key, std::string_view schema) const;
    std::vector<std::string> Keys(std::string_view schema) const;

private:
    Value table;
};

}  // namespace kerbside
