#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace kerbside {

class FieldInfo;
class MethodInfo;
class Scope;

/// Calls and assignments written in content; see docs/content.md.
class ActionList {
public:
    /// An action whose object has been destroyed is skipped.
    void Run(const Value& argument = {}) const;
    bool IsEmpty() const { return actions.empty(); }

    void ReadFrom(const Value& value, const Scope& scope);
    Value ToValue() const;

private:
    struct Action {
        Ref<Object> target;
        std::string find;  ///< The name of the object, when that is looked up as the action runs.
        std::string name;  ///< Of the component and its member.
        const MethodInfo* method = nullptr;
        const FieldInfo* field = nullptr;
        Value value;
        bool hasValue = false;
    };

    static Action ReadAction(const Value& written, const Scope& scope);
    static void RunAction(const Action& action, const Value& argument);

    std::vector<Action> actions;
};

}  // namespace kerbside
