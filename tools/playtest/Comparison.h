#pragma once

#include <string>

#include "playtest/Line.h"

namespace kerbside::playtest {

/// The end of a condition: a value, or one of < <= > >= == != and a value.
class Comparison {
public:
    explicit Comparison(Line& line);

    /// Floats are equal to four decimals, a reference equals its object's name and a resource its
    /// own.
    bool Holds(const Value& actual) const;

    /// As a script would write it.
    static std::string Show(const Value& value);

private:
    std::string relation = "==";
    Value expected;
};

}  // namespace kerbside::playtest
