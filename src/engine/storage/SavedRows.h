#pragma once

#include <map>
#include <string>
#include <variant>

struct sqlite3;

namespace kerbside {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// What reading a save found.
struct SavedRows {
    enum class Verdict {
        Whole,
        Damaged,      ///< `values` holds what could be salvaged.
        Foreign,      ///< Not a save of this game, or of a later version of it.
        Unreachable,  ///< Not read, for a reason that is not the file's: `result` says which.
    };

    /// Reads every row of an open save, after checking that the game wrote it and that it is
    /// whole. A damaged save is read row by row around what is damaged. Writes nothing.
    static SavedRows Read(sqlite3* database);

    Verdict verdict = Verdict::Whole;
    StoredValues values;
    int result = 0;  ///< SQLite's result code.
};

}  // namespace kerbside
