#pragma once

#include <string_view>

#include "bake/models/Chance.h"
#include "engine/base/Value.h"

namespace kerbside::bake {

/// The names that an item of a model can use, and its source of chance.
class Scope {
public:
    /// `outer` must outlive the scope.
    explicit Scope(const Scope* outer = nullptr, Chance chance = Chance())
        : chance(chance), outer(outer) {}

    void Define(std::string_view name, Value value) { names.Set(name, std::move(value)); }
    /// Evaluates a map's entries in order, so each can use those before it.
    void DefineAll(const Value& entries);
    const Value* Find(std::string_view name) const;

    /// Works out every expression in a tree. Text that is no expression stays as it is, and is
    /// reported by whoever expected a number or a colour there.
    Value Evaluate(const Value& written);
    /// As written, unless that stands for another word: a slot may share its name with a colour.
    std::string Word(const Value& written);

    Chance chance;

private:
    const Scope* outer;
    Value names = Value::Map();
};

/// Whether a value is a colour in its written form.
bool IsColour(const Value& value);

}  // namespace kerbside::bake
