/*
 * Resolves the expressions in a tree of values against named values. A name is looked up here
 * first and then outwards through the enclosing scopes, so an inner definition hides an outer one.
 * Evaluate builds a new tree by recursion, and Word handles the places where text must stay a
 * word.
 */
#include "bake/models/Scope.h"

#include "bake/models/Expression.h"
#include "engine/base/Strings.h"

namespace kerbside::bake {

void Scope::DefineAll(const Value& entries) {
    for (const auto& [name, value] : entries.Entries()) Define(name, Evaluate(value));
}

const Value* Scope::Find(std::string_view name) const {
    if (const Value* value = names.Find(name)) return value;
    return outer ? outer->Find(name) : nullptr;
}

Value Scope::Evaluate(const Value& written) {
    Value result;
    if (written.IsText()) {
        result = EvaluateExpression(written, *this).value_or(written);
    } else if (written.IsList()) {
        result = Value::List();
        for (const Value& item : written.Items()) {
            const auto& done = result.Items();
            // A fourth value is a slot if the third is a colour and the first is not, as in a
            // profile point of x, y, colour and slot. A list of four colours is evaluated
            // throughout.
            const bool isSlot = done.size() == 3 && IsColour(done[2]) && !IsColour(done[0]);
            result.Add(isSlot ? Word(item) : Evaluate(item));
        }
    } else if (written.IsMap()) {
        result = Value::Map();
        for (const auto& [key, value] : written.Entries()) {
            const bool isWord = key == "slot" || key == "axis" || key == "facing";
            Value member = isWord ? Word(value) : Evaluate(value);
            // Word gives bare text, so the place has to be put back by hand.
            member.place = value.place;
            result.Set(key, std::move(member));
        }
    }
    result.place = written.place;
    return result;
}

std::string Scope::Word(const Value& written) {
    const Value value = Evaluate(written);
    return value.IsText() && !IsColour(value) ? value.AsText() : written.AsText();
}

bool IsColour(const Value& value) {
    return value.IsText() && ParseColour(value.AsText());
}

}  // namespace kerbside::bake
