#pragma once

#include <map>
#include <string>
#include <variant>

struct sqlite3;

namespace kerbside {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// The row that holds a digest of all the others, which shows whether any was damaged in a way
/// that the file's own checks cannot see, such as a number that became another. A save without it
/// is taken as it is.
inline constexpr char digestKey[] = "~ digest of the other rows";

/// Of every value but the digest's own.
std::string Digest(const StoredValues& values);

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
    /// Damaged only in that the rows, each of which reads, are not those that the game saved.
    bool isChanged = false;
};

}  // namespace kerbside
