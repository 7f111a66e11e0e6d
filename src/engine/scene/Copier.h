#pragma once

#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace kerbside {

/// Makes a dormant copy of a subtree. References into the subtree come to point into the copy.
class Copier {
public:
    explicit Copier(const SceneObject& source);

    SceneObject& Copy() const { return *copy; }

    /// The copy of something in the subtree; anything else stands for itself.
    Ref<Object> Counterpart(Ref<Object> original) const;
    void Remap(Value& value) const;

private:
    SceneObject& CopyStructure(const SceneObject& source, Transform* parent);
    void CopyFields(const SceneObject& source, SceneObject& target) const;

    std::unordered_map<const Object*, Object*> counterparts;
    SceneObject* copy;
};

}  // namespace kerbside
