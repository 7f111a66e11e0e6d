/*
 * Reads the relation and value that end a condition, then tests game values against them. Each
 * side is reduced to plain data, with objects and resources replaced by their names, and compared
 * as lists, numbers or text in that order. Both sides pass through the same Show, so a script
 * matches whatever the game's value prints as.
 */
#include "playtest/Comparison.h"

#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/base/Yaml.h"
#include "engine/scene/SceneObject.h"

namespace kerbside::playtest {
namespace {

Value Plain(Value value) {
    switch (value.GetKind()) {
        case Value::Kind::Object: return value.AsObject().As<SceneMember>()->Name();
        case Value::Kind::Resource: return value.AsResource()->Name();
        case Value::Kind::List:
            for (Value& item : value.Items()) item = Plain(item);
            return value;
        case Value::Kind::Map:
            for (Value::Entry& entry : value.Entries()) entry.value = Plain(entry.value);
            return value;
        default: return value;
    }
}

std::optional<double> NumberIn(const Value& value) {
    if (value.GetKind() == Value::Kind::Bool) return value.AsBool();
    return ParseDouble(Comparison::Show(value));
}

// Numbers come before text, so a flag counts as 1 or 0 and true equals 1. Lists compare item by
// item, each with the same tolerance; maps compare as their formatted text.
bool AreEqual(const Value& a, const Value& b) {
    if (a.IsList() && b.IsList()) return std::ranges::equal(a.Items(), b.Items(), AreEqual);
    const auto x = NumberIn(a);
    const auto y = NumberIn(b);
    return x && y ? std::abs(*x - *y) < 1e-4 : Comparison::Show(a) == Comparison::Show(b);
}

}  // namespace

Comparison::Comparison(Line& line) {
    for (const char* candidate : {"<", "<=", ">", ">=", "==", "!="}) {
        if (line.Accept(candidate)) relation = candidate;
    }
    expected = line.TakeValue();
    if (relation != "==" && relation != "!=" && !NumberIn(expected)) {
        throw Failure("'" + relation + "' needs a number");
    }
}

bool Comparison::Holds(const Value& actual) const {
    if (relation == "!=") return !AreEqual(actual, expected);
    // The tolerance is tried first, so 2.99995 satisfies ">= 3".
    if (relation.ends_with('=') && AreEqual(actual, expected)) return true;
    const auto number = NumberIn(actual);
    // The constructor has made sure that the expected side of an ordering is a number, so both
    // optionals are filled below.
    if (!number || relation == "==") return false;
    return relation.starts_with('<') ? number < NumberIn(expected) : number > NumberIn(expected);
}

std::string Comparison::Show(const Value& value) {
    const Value plain = Plain(value);
    return plain.IsList() || plain.IsMap() ? yaml::Format(plain) : plain.AsText();
}

}  // namespace kerbside::playtest
