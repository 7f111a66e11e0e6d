#pragma once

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

/// Whether a value of this kind survives a trip through a Value unchanged and holds no reference
/// that a copy would remap. A rotation does not: it is written as angles.
template <class V>
constexpr bool copiesDirectly =
    std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string> ||
    std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Vec4> ||
    std::is_same_v<V, Colour> || std::is_same_v<V, Rect>;
template <class V>
constexpr bool copiesDirectly<std::vector<V>> = copiesDirectly<V>;
template <class V>
constexpr bool copiesDirectly<std::optional<V>> = copiesDirectly<V>;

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
    bool CopyDirectly(const void* from, void* to) const override {
        if constexpr (copiesDirectly<V>) Instance<T>(to).*member = Instance<T>(from).*member;
        return copiesDirectly<V>;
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
