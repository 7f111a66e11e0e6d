#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/Value.h"

namespace kerbside::playtest {

/// Why a script has failed.
class Failure : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// One line of a script, read word by word. Asking for what is not there throws a Failure.
class Line {
public:
    /// Drops the comment.
    explicit Line(std::string_view text);

    bool AtEnd() const { return rest.empty(); }
    bool NextIsQuoted() const { return rest.starts_with('"'); }

    /// The next word, or the next quoted text without its quotes.
    std::string Word();
    double Number();
    /// A quoted text, `true`, `false`, a number, a bare word, or a [list] or {map} as in content.
    Value TakeValue();

    bool NextIs(std::string_view keyword) const;
    /// Takes the next word if it is this one.
    bool Accept(std::string_view keyword);
    void ExpectEnd() const;

private:
    std::string Take(size_t length);

    std::string rest;
};

}  // namespace kerbside::playtest
