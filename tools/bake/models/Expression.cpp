/*
 * Reads an expression from left to right and works it out on the way, without building a tree:
 * Parser's methods call each other by precedence and hand back finished values. An empty optional
 * means that the text does not parse or uses an unknown name, and it goes straight up to the
 * caller. A ContentError means that a value could not be worked out, and EvaluateExpression adds
 * the source text to its message. Random functions draw from the scope's `chance` in the order
 * written.
 */
#include "bake/models/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include <fmt/core.h>

#include "bake/models/Course.h"
#include "engine/base/Strings.h"

namespace kerbside::bake {
namespace {

using Arguments = std::vector<Value>;
using Operation = std::function<double(double, double)>;

struct Operator {
    std::string_view symbol;
    int precedence;
    // Gets both sides already worked out, so `and` and `or` never skip the right one. `%` takes
    // the sign of the divisor: -1 % 3 is -1 - 3 * floor(-1 / 3) = 2.
    double (*apply)(double, double);
};

constexpr int comparisonPrecedence = 3;
// Above every operator in the table, so a sign takes one operand and no more: -2 + 5 is 3.
constexpr int signPrecedence = 6;

// A symbol comes before any that it starts with.
constexpr Operator operators[] = {
    {"or", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"and", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<", 3, [](double a, double b) -> double { return a < b; }},
    {">", 3, [](double a, double b) -> double { return a > b; }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"%", 5, [](double a, double b) { return a - b * std::floor(a / b); }},
};

const std::map<std::string_view, double (*)(double)> numberFunctions = {
    {"sin", [](double x) { return std::sin(glm::radians(x)); }},
    {"cos", [](double x) { return std::cos(glm::radians(x)); }},
    {"tan", [](double x) { return std::tan(glm::radians(x)); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
};

Value Finite(double number) {
    if (!std::isfinite(number)) throw ContentError({}, "the result is not a number");
    return number;
}

/// Element by element for lists, and channel by channel for colours, which keep their opacity.
Value Combine(const Value& a, const Value& b, const Operation& operation) {
    if (a.IsList() || b.IsList()) {
        if (a.IsList() && b.IsList() && a.Items().size() != b.Items().size()) {
            throw ContentError({}, "the lists differ in length");
        }
        const auto at = [](const Value& value, size_t i) -> const Value& {
            return value.IsList() ? value.Items()[i] : value;
        };
        Value list = Value::List();
        for (size_t i = 0; i < (a.IsList() ? a : b).Items().size(); ++i) {
            list.Add(Combine(at(a, i), at(b, i), operation));
        }
        return list;
    }
    if (!IsColour(a) && !IsColour(b)) return Finite(operation(a.AsDouble(), b.AsDouble()));

    // A plain number counts as a grey of opacity 1, so the minimum below leaves a colour's own
    // opacity as it was. Of two colours, the lower opacity is kept.
    const auto channels = [](const Value& value) {
        return IsColour(value) ? value.AsColour().ToVector() : Vec4(Vec3(value.AsFloat()), 1);
    };
    const Vec4 left = channels(a), right = channels(b);
    Vec4 result(0, 0, 0, std::min(left.a, right.a));
    for (int i = 0; i < 3; ++i) result[i] = static_cast<float>(operation(left[i], right[i]));
    return ToText(Colour::FromVector(result));
}

const Value& Wrapped(const Arguments& items, double index) {
    if (items.empty()) throw ContentError({}, "the list is empty");
    const auto count = static_cast<long>(items.size());
    // `%` keeps the sign of a negative number, hence the second round: of 3 items, -1 gives (-1 +
    // 3) % 3 = 2, the last, and 4 gives 1.
    return items[(static_cast<long>(std::floor(index)) % count + count) % count];
}

// Each method reads from the front of `rest` and never steps back, so once one returns none the
// whole parse is over. The text has to outlive the parser, which only views it.
class Parser {
public:
    Parser(std::string_view text, Scope& scope) : rest(text), scope(scope) {}

    std::optional<Value> Parse() {
        std::optional<Value> value = Binary(0);
        return Trim(rest).empty() ? value : std::nullopt;
    }

private:
    static bool IsNamePart(unsigned char c) { return std::isalnum(c) || c == '_'; }

    bool Take(std::string_view token) {
        rest = Trim(rest);
        if (!rest.starts_with(token)) return false;
        const std::string_view after = rest.substr(token.size());
        // A word has to end where the token does, or `order` would be read as `or` followed by
        // `der`.
        if (IsNamePart(token.back()) && !after.empty() && IsNamePart(after[0])) return false;
        rest = after;
        return true;
    }

    std::string_view TakeName() {
        const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, IsNamePart));
        rest.remove_prefix(name.size());
        return name;
    }

    // The right side takes only tighter operators, so equal ones group to the left: 7 - 2 - 1
    // reads 7, then 2 through Binary(5), and the loop goes on with 5 - 1 = 4.
    std::optional<Value> Binary(int lowestPrecedence) {
        std::optional<Value> left = Unary();
        while (left) {
            const auto found = std::ranges::find_if(operators, [&](const Operator& candidate) {
                // The precedence test has to come first, since Take consumes what it matches.
                return candidate.precedence >= lowestPrecedence && Take(candidate.symbol);
            });
            if (found == std::end(operators)) break;
            const std::optional<Value> right = Binary(found->precedence + 1);
            if (!right) return std::nullopt;
            // Text on the left is compared whole, and only for equality. Anything else goes
            // through Combine, so comparing two lists gives a list of 1s and 0s.
            if (left->IsText() && (found->symbol == "==" || found->symbol == "!=")) {
                left = (*left == *right) == (found->symbol == "==") ? 1 : 0;
            } else {
                left = Combine(*left, *right, found->apply);
            }
        }
        return left;
    }

    std::optional<Value> Unary() {
        if (Take("-")) {
            const auto operand = Binary(signPrecedence);
            return operand ? Combine(0, *operand, std::minus()) : operand;
        }
        if (Take("not")) {
            // Reaches over comparisons but stops at `and`: `not a == b and c` means (not (a == b))
            // and c.
            const auto operand = Binary(comparisonPrecedence);
            return operand ? Combine(0, *operand, std::equal_to()) : operand;
        }
        std::optional<Value> value = Primary();
        while (value && Take("[")) {
            const auto index = Binary(0);
            if (!index || !Take("]")) return std::nullopt;
            // Copied into a new value first, as the item found lives inside the list that is being
            // overwritten.
            value = Value(Wrapped(value->Items(), index->AsDouble()));
        }
        return value;
    }

    std::optional<Value> Primary() {
        if (Take("(")) {
            const auto inner = Binary(0);
            return Take(")") ? inner : std::nullopt;
        }
        if (Take("[")) {
            auto items = ListUpTo("]");
            return items ? std::optional(Value::List(std::move(*items))) : std::nullopt;
        }
        if (Take("#")) return Value("#" + std::string(TakeName()));
        if (Take("'")) {
            const std::string text(rest.substr(0, rest.find('\'')));
            rest.remove_prefix(text.size());
            return Take("'") ? std::optional<Value>(text) : std::nullopt;
        }
        if (Take("true")) return Value(1);
        if (Take("false")) return Value(0);
        if (rest.empty()) return std::nullopt;
        // Tested here because from_chars would also accept `inf` and `nan`, which are read as
        // names instead.
        if (std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '.') {
            double number = 0;
            const auto [end, error] = std::from_chars(rest.begin(), rest.end(), number);
            rest = {end, rest.end()};
            return error == std::errc() ? std::optional<Value>(number) : std::nullopt;
        }
        const std::string_view name = TakeName();
        if (Take("(")) {
            const auto arguments = ListUpTo(")");
            return arguments ? Call(name, *arguments) : std::nullopt;
        }
        const Value* value = scope.Find(name);
        return value ? std::optional(*value) : std::nullopt;
    }

    // Needs at least one item, so `[]` and `f()` are no expressions.
    std::optional<Arguments> ListUpTo(std::string_view end) {
        Arguments items;
        do {
            auto item = Binary(0);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        } while (Take(","));
        return Take(end) ? std::optional(std::move(items)) : std::nullopt;
    }

    std::optional<Value> Call(std::string_view name, const Arguments& given) {
        const auto is = [&](std::string_view function, size_t count) {
            return name == function && given.size() == count;
        };
        const auto mix = [&](double t) {
            // `t` is not held to 0 to 1. Going through Combine, this also mixes lists and colours:
            // mix(2, 6, 0.25) is 2 + 4 * 0.25 = 3.
            return Combine(given[0], given[1], [t](double a, double b) { return a + (b - a) * t; });
        };
        if (numberFunctions.contains(name) && given.size() == 1) {
            return Finite(numberFunctions.at(name)(given[0].AsDouble()));
        }
        if (is("min", 2)) return std::min(given[0].AsDouble(), given[1].AsDouble());
        if (is("max", 2)) return std::max(given[0].AsDouble(), given[1].AsDouble());
        // Both branches were worked out with the arguments, so `if(n, 1 / n, 0)` still fails when
        // n is 0.
        if (is("if", 3)) return given[given[0].AsDouble() != 0 ? 1 : 2];
        if (is("mix", 3)) return mix(given[2].AsDouble());
        // One draw serves the whole value, so the items of a list move together.
        if (is("random", 2)) return mix(scope.chance.Between(0, 1));
        if (is("length", 1)) return Course(given[0]).Length();
        if (name == "pick") {
            return Wrapped(given.size() == 1 ? given[0].Items() : given, scope.chance.Next());
        }
        return std::nullopt;
    }

    std::string_view rest;
    Scope& scope;
};

}  // namespace

std::optional<Value> EvaluateExpression(const Value& text, Scope& scope) {
    const std::string source = text.AsText();
    try {
        return Parser(source, scope).Parse();
    } catch (const ContentError& error) {
        text.Fail(fmt::format("in '{}': {}", source, error.what()));
    }
}

}  // namespace kerbside::bake
