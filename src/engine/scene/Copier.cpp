/*
 * Copies a subtree in two passes. CopyStructure creates every object and component and records
 * which copy belongs to which original; CopyFields then fills in the values. A field may refer to
 * something later in the subtree, so no reference can be remapped until the first pass is
 * complete. The second pass pairs components and children by index, which relies on the first
 * having added them in the source's order.
 */
#include "engine/scene/Copier.h"

#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"

namespace kerbside {

// CopyStructure fills `counterparts` from within this initialiser, so that member must stay
// declared before `copy` in the class.
Copier::Copier(const SceneObject& source) : copy(&CopyStructure(source, nullptr)) {
    CopyFields(source, *copy);
}

Ref<Object> Copier::Counterpart(Ref<Object> original) const {
    const auto found = counterparts.find(original.Get());
    return found == counterparts.end() ? original : found->second;
}

void Copier::Remap(Value& value) const {
    if (value.GetKind() == Value::Kind::Object) {
        value = Counterpart(value.AsObject());
    } else if (value.IsList()) {
        // Lists and maps are searched to any depth: with A inside the subtree and X outside, [A,
        // X] becomes [copy of A, X].
        for (Value& item : value.Items()) Remap(item);
    } else if (value.IsMap()) {
        for (Value::Entry& entry : value.Entries()) Remap(entry.value);
    }
}

SceneObject& Copier::CopyStructure(const SceneObject& source, Transform* parent) {
    SceneObject& target = World::Current().CreateDormant(source.name, source.transform->GetType());
    target.tag = source.tag;
    // Not through `SetLayer`: a dormant copy has nothing filed by its layer yet, and a change
    // of layer makes every collider tree count its leaves again.
    target.layer = source.layer;
    target.active = source.active;
    target.templateName = source.templateName;
    // The root of the copy gets no parent, even when its source has one.
    if (parent) target.transform->Link(parent);

    counterparts.emplace(&source, &target);
    for (const auto& component : source.components) {
        // The transform came with the object from CreateDormant, so it is only recorded here;
        // attaching it as well would give the object a second one.
        counterparts.emplace(component.get(),
                             component.get() == source.transform
                                 ? target.transform
                                 : &target.Attach(component->GetType(), component->Label()));
    }
    for (const Transform* child : source.transform->children) {
        CopyStructure(child->GetObject(), target.transform);
    }
    return target;
}

void Copier::CopyFields(const SceneObject& source, SceneObject& target) const {
    for (size_t i = 0; i < source.components.size(); ++i) {
        const Object* from = source.components[i].get();
        Object* to = target.components[i].get();
        // Only a plain Transform is skipped. A type derived from it still has its fields copied,
        // and the exact pose set below replaces a rotation that was rounded on the way.
        if (&from->GetType() == &TypeOf<Transform>()) continue;
        for (const auto& field : from->GetType().fields) {
            if (!field->isWritable) continue;
            if (field->CopiesDirectly()) {
                field->CopyDirectly(from, to);
                continue;
            }
            // Fields that may hold references go through a Value, where Remap can reach them.
            Value value = field->Get(from);
            Remap(value);
            field->Set(to, value);
        }
    }
    // Not through the fields, where the rotation would be rounded to angles.
    target.transform->position = source.transform->position;
    target.transform->rotation = source.transform->rotation;
    target.transform->scale = source.transform->scale;
    // The pose was written straight into the members, so the change has to be announced
    // separately.
    target.transform->MarkMoved();

    for (size_t i = 0; i < source.transform->children.size(); ++i) {
        CopyFields(source.transform->children[i]->GetObject(),
                   target.transform->children[i]->GetObject());
    }
}

}  // namespace kerbside
