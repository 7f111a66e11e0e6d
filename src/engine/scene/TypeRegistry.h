#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/scene/TypeInfo.h"

namespace kerbside {

/// The component types that content may name. Adding one twice is harmless.
class TypeRegistry {
public:
    /// A key that an object may use in place of an entry under `components`.
    struct Shorthand {
        const Type* type;
        std::string
            field;  ///< The field that the key's value sets; empty when it is a map of them.
    };

    static TypeRegistry& Global();

    /// Its described bases become known by name too.
    template <class T>
    void Add() {
        AddType(TypeOf<T>(), typeid(T));
    }

    /// `AddShorthand<MeshRenderer>("model", "model")` lets an object say `model: Town/Lamp`.
    template <class T>
    void AddShorthand(const std::string& key, const std::string& field = {}) {
        shorthands.insert_or_assign(key, Shorthand{&TypeOf<T>(), field});
    }

    // All give null when there is none.
    const Type* Find(std::string_view name) const;
    const Type* Find(const std::type_info& type) const;
    const Shorthand* FindShorthand(std::string_view key) const;

    /// Throws a ContentError at `source` when there is none.
    const Type& Require(std::string_view name, const Value& source) const;

    const std::map<std::string, const Type*, std::less<>>& All() const { return byName; }

private:
    TypeRegistry();
    void AddType(const Type& type, const std::type_info& native);

    std::map<std::string, const Type*, std::less<>> byName;
    std::map<std::type_index, const Type*> byNative;
    std::map<std::string, Shorthand, std::less<>> shorthands;
};

}  // namespace kerbside
