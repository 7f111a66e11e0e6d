#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>

#include "engine/scene/Codec.h"
#include "engine/scene/Component.h"

// The typed implementations of FieldInfo and MethodInfo, which TypeInfo makes.
namespace kerbside::members {

template <class T>
T& Instance(const void* erased) {
    using Erased = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
    return static_cast<T&>(*static_cast<Erased*>(const_cast<void*>(erased)));
}

/// A kind of one's own that says, with `static constexpr bool copiesDirectly = true`, that it is
/// as plain as those below.
template <class V>
concept MarkedPlain = V::copiesDirectly;

/// Whether a value of this kind survives a trip through a Value unchanged and holds no reference
/// that a copy would remap. A rotation does not: it is written as angles.
template <class V>
constexpr bool isPlain =
    std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string> ||
    std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Vec4> ||
    std::is_same_v<V, Colour> || std::is_same_v<V, Rect> || MarkedPlain<V>;
template <class V>
constexpr bool isPlain<std::vector<V>> = isPlain<V>;
template <class V>
constexpr bool isPlain<std::optional<V>> = isPlain<V>;

template <class V>
struct IsList : std::false_type {};
template <class V>
struct IsList<std::vector<V>> : std::true_type {};

/// A record copies directly when all its fields do, and so does a list of such records.
template <class V>
bool CopiesDirectly() {
    if constexpr (isPlain<V>) {
        return true;
    } else if constexpr (codec::Record<V>) {
        const auto copies = [](const auto& field) {
            return !field->isWritable || field->CopiesDirectly();
        };
        return std::ranges::all_of(TypeOf<V>().fields, copies);
    } else if constexpr (IsList<V>::value) {
        return CopiesDirectly<typename V::value_type>();
    } else {
        return false;
    }
}

/// For a kind of value that `CopiesDirectly`. A record read from a Value gets only the fields
/// written to it, and the items of a list start out new.
template <class V>
void CopyDirectly(const V& from, V& to) {
    if constexpr (isPlain<V>) {
        to = from;
    } else if constexpr (codec::Record<V>) {
        for (const auto& field : TypeOf<V>().fields) {
            if (field->isWritable) field->CopyDirectly(&from, &to);
        }
    } else if constexpr (IsList<V>::value) {
        V items(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyDirectly(from[i], items[i]);
        to = std::move(items);
    }
}

template <class V>
class TypedField : public FieldInfo {
public:
    TypedField() { valueType = &typeid(V); }

    Value Prepare(const Value& value, const Scope& scope) const final {
        return ToValue(FromValue<V>(value, scope));
    }
};

template <class T, class V>
class DataField final : public TypedField<V> {
public:
    explicit DataField(V T::*member) : member(member) {}

    Value Get(const void* instance) const override {
        return ToValue(Instance<T>(instance).*member);
    }
    void Set(void* instance, const Value& value, const Scope& scope) const override {
        ReadValue(value, Instance<T>(instance).*member, scope);
    }
    bool CopiesDirectly() const override { return members::CopiesDirectly<V>(); }
    void CopyDirectly(const void* from, void* to) const override {
        members::CopyDirectly(Instance<T>(from).*member, Instance<T>(to).*member);
    }

private:
    V T::*member;
};

template <class T, class V, class Getter, class Setter>
class AccessorField final : public TypedField<V> {
public:
    AccessorField(Getter getter, Setter setter) : getter(getter), setter(setter) {
        this->isWritable = !std::is_null_pointer_v<Setter>;
    }

    Value Get(const void* instance) const override {
        return ToValue(std::invoke(getter, Instance<T>(instance)));
    }
    void Set([[maybe_unused]] void* instance, const Value& value,
             [[maybe_unused]] const Scope& scope) const override {
        if constexpr (std::is_null_pointer_v<Setter>) {
            value.Fail("'" + this->name + "' can only be read");
        } else {
            std::invoke(setter, Instance<T>(instance), FromValue<V>(value, scope));
        }
    }

private:
    Getter getter;
    Setter setter;
};

template <class T, class Function, class... Argument>
class TypedMethod final : public MethodInfo {
    static_assert(sizeof...(Argument) <= 1, "a described method takes at most one argument");

public:
    explicit TypedMethod(Function function) : function(function) {
        takesArgument = sizeof...(Argument) > 0;
    }

    void Call(void* instance, [[maybe_unused]] const Value& argument,
              [[maybe_unused]] const Scope& scope) const override {
        Run(Instance<T>(instance), Decode<Argument>(argument, scope)...);
    }
    Value Prepare([[maybe_unused]] const Value& argument,
                  [[maybe_unused]] const Scope& scope) const override {
        return Value(ToValue(Decode<Argument>(argument, scope))...);
    }

private:
    template <class A>
    A Decode(const Value& argument, const Scope& scope) const {
        const Value& given = argument.IsNone() ? defaultArgument : argument;
        return given.IsNone() ? A{} : FromValue<A>(given, scope);
    }

    void Run([[maybe_unused]] T& self, Argument... argument) const {
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            function(std::move(argument)...);
        } else if constexpr (std::is_same_v<decltype((self.*function)(argument...)), Task>) {
            self.StartTask((self.*function)(std::move(argument)...), name);
        } else {
            (self.*function)(std::move(argument)...);
        }
    }

    Function function;
};

// Each gives the TypedMethod for one form of function.
template <class T, class R, class C, class... A>
auto MethodFor(R (C::*f)(A...)) -> TypedMethod<T, decltype(f), std::remove_cvref_t<A>...>;
template <class T, class R, class C, class... A>
auto MethodFor(R (C::*f)(A...) const) -> TypedMethod<T, decltype(f), std::remove_cvref_t<A>...>;
template <class T, class R, class... A>
auto MethodFor(R (*f)(A...)) -> TypedMethod<T, decltype(f), std::remove_cvref_t<A>...>;

}  // namespace kerbside::members
