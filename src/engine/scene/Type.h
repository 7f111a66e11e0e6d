#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneMember.h"

namespace kerbside {

/// Gives meaning to the references in a value that is being read. This one serves the running
/// game: a text is the name of an active object.
class Scope {
public:
    virtual ~Scope() = default;

    /// The object, or the first component on it, that `matches` accepts. None stays none; anything
    /// else that cannot be found throws ContentError.
    Ref<Object> Resolve(const Value& reference, Matcher matches,
                        const std::type_info& wanted) const;

protected:
    virtual Ref<Object> Locate(const Value& reference) const;
};

// In what follows, `instance` is an `Object*` for scene objects and components, and otherwise the
// address of a record.

class FieldInfo {
public:
    virtual ~FieldInfo() = default;

    virtual Value Get(const void* instance) const = 0;
    /// Throws ContentError when the value does not fit.
    virtual void Set(void* instance, const Value& value, const Scope& scope = {}) const = 0;
    /// Checks a value and resolves its references, so that it can be set later without a scope.
    virtual Value Prepare(const Value& value, const Scope& scope) const = 0;
    /// Whether `CopyDirectly` can copy the field: its kind of value refers to nothing and reads
    /// back exactly as it was written.
    virtual bool CopiesDirectly() const { return false; }
    /// Copies the field from one instance to another as `Set(to, Get(from))` would, without a
    /// Value in between. Only for a field that `CopiesDirectly`.
    virtual void CopyDirectly(const void* /*from*/, void* /*to*/) const {}

    std::string name;
    const std::type_info* valueType = nullptr;
    bool isWritable = true;  ///< Only writable fields are loaded, copied and saved.
};

class MethodInfo {
public:
    virtual ~MethodInfo() = default;

    /// With no argument the method gets its default. A returned Task is started.
    virtual void Call(void* instance, const Value& argument = {},
                      const Scope& scope = {}) const = 0;
    virtual Value Prepare(const Value& argument, const Scope& scope) const = 0;

    std::string name;
    bool takesArgument = false;
    Value defaultArgument;
};

/// What a class's Describe block says about it.
class Type {
public:
    /// The hooks that are called only on types that override them.
    enum Hook : unsigned {
        Frame = 1,
        LateFrame = 2,
        PhysicsStep = 4,
        TransformMoved = 8,
        Contact = 16,  ///< Any of the trigger and collision hooks.
        Stay = 32,     ///< A trigger's or collision's, which comes in every step that it lasts.
    };

    /// The C++ name below our namespace, with dots: "Zolvi.Widget.UITween".
    static std::string NameOf(const std::type_info& type);

    /// True for the type itself too.
    bool DerivesFrom(const Type& other) const;
    /// Whether `matches` accepts `component`, which is of this type. A matcher tests the class, so
    /// the first answer serves every later component of the type.
    bool Accepts(Matcher matches, const Component& component) const {
        return matches == lastMatcher ? lastAnswer : Remember(matches, component);
    }

    // Both include inherited members, and give null when there is none.
    const FieldInfo* FindField(std::string_view fieldName) const;
    /// Of two methods of one name, prefers the one that does or does not take an argument.
    const MethodInfo* FindMethod(std::string_view methodName, bool withArgument = false) const;

    /// Sets the fields that a map names and leaves the others.
    void Read(void* instance, const Value& map, const Scope& scope) const;
    /// A map of all writable fields.
    Value Write(const void* instance) const;

    void AddField(std::shared_ptr<FieldInfo> field);
    void AddMethod(std::shared_ptr<MethodInfo> method);
    void Inherit(const Type& from);

    std::string name;
    const Type* base = nullptr;
    std::vector<std::shared_ptr<FieldInfo>> fields;  ///< Inherited ones first.
    std::vector<std::shared_ptr<MethodInfo>> methods;
    std::unique_ptr<Component> (*create)() = nullptr;  ///< Null unless it is a concrete component.
    unsigned hooks = 0;

private:
    bool Remember(Matcher matches, const Component& component) const;

    mutable std::unordered_map<Matcher, bool> accepted;
    /// The last answer, asked for again and again by a search that walks many components.
    mutable Matcher lastMatcher = nullptr;
    mutable bool lastAnswer = false;
};

}  // namespace kerbside
