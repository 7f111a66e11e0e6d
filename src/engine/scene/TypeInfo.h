#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Members.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

/// What a class's Describe block writes into. Loading, copying, messages, actions and playtests all
/// work from it. A subclass that adds nothing needs no block of its own.
template <class T>
class TypeInfo {
public:
    explicit TypeInfo(Type& type) : type(type) {}

    /// Takes over the members of a described base class other than Component. It comes first.
    template <class B>
    TypeInfo& Base() {
        static_assert(std::is_base_of_v<B, T>);
        type.Inherit(TypeOf<B>());
        return *this;
    }

    template <class V, class C>
    TypeInfo& Field(std::string_view name, V C::*member) {
        return Add(name, new members::DataField<T, V>(member));
    }

    /// A field behind accessors. Content calls the setter before OnCreate, and in templates too.
    template <class Getter, class Setter>
    TypeInfo& Property(std::string_view name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        return Add(name, new members::AccessorField<T, V, Getter, Setter>(getter, setter));
    }

    /// A getter or data member that playtests may look at, and that is neither loaded nor copied.
    template <class Getter>
    TypeInfo& Property(std::string_view name, Getter getter) {
        return Property(name, getter, nullptr);
    }

    /// A member or static function of at most one argument. See Overload for overloaded names.
    template <class Function>
    TypeInfo& Method(std::string_view name, Function function, Value defaultArgument = {}) {
        std::shared_ptr<MethodInfo> method(
            static_cast<MethodInfo*>(new decltype(members::MethodFor<T>(function))(function)));
        method->name = name;
        method->defaultArgument = std::move(defaultArgument);
        type.AddMethod(std::move(method));
        return *this;
    }

private:
    TypeInfo& Add(std::string_view name, FieldInfo* created) {
        std::shared_ptr<FieldInfo> field(created);
        field->name = name;
        type.AddField(std::move(field));
        return *this;
    }

    Type& type;
};

/// Picks one of several functions of one name: `Overload<float>(&Fader::Show)`, `Overload<>(...)`.
template <class... Args>
struct OverloadPicker {
    template <class R, class C>
    auto operator()(R (C::*function)(Args...)) const {
        return function;
    }
    template <class R>
    auto operator()(R (*function)(Args...)) const {
        return function;
    }
};

template <class... Args>
inline constexpr OverloadPicker<Args...> Overload;

namespace detail {

/// Runs the nearest Describe block, which is a base's when T has none.
template <class T, class Described>
void RunDescribe(Type& type, void (*describe)(TypeInfo<Described>&)) {
    if constexpr (!std::is_same_v<T, Described>) {
        type.Inherit(TypeOf<Described>());
    } else {
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) {
            type.Inherit(TypeOf<Component>());
        }
        TypeInfo<T> info(type);
        describe(info);
    }
}

/// A hook that is inherited still has Component's type; a private override has none at all here.
template <class Hook, class... Arguments>
concept Inherited = std::is_same_v<Hook, void (Component::*)(Arguments...)>;

template <class T>
unsigned OverriddenHooks() {
    unsigned hooks = 0;
    if (!requires { requires Inherited<decltype(&T::OnFrame)>; }) hooks |= Type::Frame;
    if (!requires { requires Inherited<decltype(&T::OnLateFrame)>; }) hooks |= Type::LateFrame;
    if (!requires { requires Inherited<decltype(&T::OnPhysicsStep)>; }) hooks |= Type::PhysicsStep;
    if (!requires { requires Inherited<decltype(&T::OnTransformMoved)>; })
        hooks |= Type::TransformMoved;
    if (!requires {
            requires Inherited<decltype(&T::OnTriggerEnter), Collider&> &&
                Inherited<decltype(&T::OnTriggerStay), Collider&> &&
                Inherited<decltype(&T::OnTriggerExit), Collider&> &&
                Inherited<decltype(&T::OnCollisionEnter), const Collision&> &&
                Inherited<decltype(&T::OnCollisionStay), const Collision&> &&
                Inherited<decltype(&T::OnCollisionExit), const Collision&>;
        })
        hooks |= Type::Contact;
    if (!requires {
            requires Inherited<decltype(&T::OnTriggerStay), Collider&> &&
                Inherited<decltype(&T::OnCollisionStay), const Collision&>;
        })
        hooks |= Type::Stay;
    return hooks;
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    static Type type;
    if (type.name.empty()) {
        type.name = Type::NameOf(typeid(T));
        detail::RunDescribe<T>(type, &T::Describe);
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
            type.create = []() -> std::unique_ptr<Component> {
                return std::unique_ptr<Component>(new T());
            };
            type.hooks = detail::OverriddenHooks<T>();
        }
    }
    return type;
}

}  // namespace kerbside
