/*
 * Turns a written definition into faces, pivots and colliders by recursion. Instantiate binds the
 * parameters, AddItem spreads an item over its mirror images and copies, and AddCopy builds,
 * places and merges one of them. MakeContent makes a shape, goes through a list of members, or
 * returns to Instantiate for another definition. Context is handed down by value, so a change
 * reaches only what lies below. Members are added in order, and one with `as` carves only what its
 * own assembly holds so far, so their order matters.
 */
#include "bake/models/Assembly.h"

#include <optional>

#include <fmt/core.h>
#include <glm/gtx/transform.hpp>

#include "bake/models/Carving.h"
#include "bake/models/Copies.h"
#include "bake/models/Shapes.h"
#include "bake/models/Touches.h"
#include "engine/math/Rotation.h"

namespace kerbside::bake {
namespace {

// The first definition's items are at depth 1 and a `use` fails above this depth, so at most 25
// definitions nest.
constexpr int maxDepth = 24;

/// What an item takes over from those around it.
struct Context {
    const ModelLibrary* library;
    std::string folder;
    Finish finish;
    // True below an odd number of reflections.
    bool mirrored = false;
    int depth = 0;
};

/// The keys of an item that change a finish.
class FinishChange {
public:
    explicit FinishChange(Item& item) {
        if (item.Has("colour")) colour = item["colour"].AsColour().ToVector();
        if (item.Has("slot")) slot = item.Word("slot");
        if (item.Has("part")) part = item.Word("part");
        if (item.Has("glow")) glow = item["glow"].AsFloat();
        if (item.Has("detail")) {
            const std::string word = item.Word("detail");
            if (word != "near" && word != "far")
                item.Fail(fmt::format("unknown detail '{}'", word));
            detail = word == "near" ? Detail::Near : Detail::Far;
        }
    }

    // A key that the item lacks keeps the old value, so the innermost item that sets a key decides
    // it.
    Finish operator()(const Finish& old) const {
        return {colour.value_or(old.colour), slot.value_or(old.slot), part.value_or(old.part),
                glow.value_or(old.glow), detail.value_or(old.detail)};
    }

private:
    std::optional<Vec4> colour;
    std::optional<std::string> slot, part;
    std::optional<float> glow;
    std::optional<Detail> detail;
};

void AddItem(Assembly& into, const Value& written, const Scope& outer, Chance chance,
             const Context& context);

// Uses `solid` to carve the faces gathered so far. An unknown role fails before `target` is
// touched.
void CarveWith(const Surface& solid, Item& item, const FinishChange& change, Surface& target) {
    const std::string role = item.Word("as");
    Carving carving = Carve(target, solid);
    if (role == "cut") {
        // Without the inside faces, only the pieces around the hole go back.
        carving.inside.clear();
    } else if (role == "decal") {
        const float lift = item.Number("lift", 0.01f);
        std::erase_if(carving.inside, [](const Face& face) { return face.overlay; });
        // Shared normals keep the copy closed over the surface's edges.
        Surface rounded = carving.inside;
        Smooth(rounded);
        for (size_t i = 0; i < rounded.size(); ++i) {
            for (size_t j = 0; j < rounded[i].corners.size(); ++j) {
                carving.inside[i].corners[j].position += rounded[i].corners[j].normal * lift;
            }
        }
    } else if (role == "lining") {
        // A lining is a copy of the opaque faces, turned to be seen from the other side.
        std::erase_if(carving.inside,
                      [](const Face& face) { return face.overlay || face.IsTranslucent(); });
        for (Face& face : carving.inside) face.Flip();
    } else if (role != "inlay") {
        item.Raw("as").Fail(fmt::format("unknown way of carving '{}'", role));
    }

    // Copies lie over a target that stays whole. A cut or an inlay instead replaces the target
    // with its outside pieces, so an inlay takes the place of the area it covers.
    const bool copies = role == "decal" || role == "lining";
    for (Face& face : carving.inside) {
        // Cleared before the change is applied, so an item that gives both a colour and a slot
        // still gets its slot.
        if (item.Has("colour")) face.finish.slot.clear();
        face.finish = change(face.finish);
        face.overlay |= copies;
    }
    if (!copies) target = std::move(carving.outside);
    Append(target, std::move(carving.inside));
}

/// A definition sees its parameters and its own file's names, not those of its user.
Assembly Instantiate(const ModelLibrary::Definition& definition, const Value& arguments,
                     Chance chance, Context context) {
    const Value parameters = definition.item.Get("parameters");
    // Rejected up front, as the loop below looks only at declared names and would pass over a
    // misspelt one.
    for (const auto& [name, value] : arguments.Entries()) {
        if (!parameters.Find(name)) value.Fail(fmt::format("unknown parameter '{}'", name));
    }
    Scope scope(definition.names, chance);
    for (const auto& [name, fallback] : parameters.Entries()) {
        const Value* given = arguments.Find(name);
        // A fallback is evaluated in the scope as filled so far, so it can build on the parameters
        // before it.
        scope.Define(name, given ? *given : scope.Evaluate(fallback));
    }
    // Names used inside the definition are looked up from its own folder.
    context.folder = definition.folder;
    ++context.depth;
    Assembly assembly;
    AddItem(assembly, definition.item, scope, scope.chance, context);
    return assembly;
}

/// In the item's own space.
Assembly MakeContent(Item& item, const Context& context) {
    if (item.Has("use")) {
        const std::string name = item.Word("use");
        const auto* definition = context.library->Find(name, context.folder);
        if (!definition) item.Fail(fmt::format("unknown piece or model '{}'", name));
        if (context.depth > maxDepth) item.Fail(fmt::format("'{}' uses itself without end", name));
        const Value arguments = item.Get("with", {});
        return Instantiate(*definition, arguments, item.scope.chance, context);
    }
    if (!item.Has("shapes")) return {MakeShape(item, context.finish, context.mirrored)};

    Assembly group;
    const auto& members = item.Raw("shapes").Items();
    // Each member draws from its own branch, so more draws in one do not shift the others.
    // Inserting a member does renumber those after it.
    for (size_t i = 0; i < members.size(); ++i) {
        AddItem(group, members[i], item.scope, item.scope.chance.Branch(i), context);
    }
    return group;
}

// Relies on Fail to throw, as no value is returned after it.
ModelCollider::Kind ReadColliderKind(Item& item) {
    const std::string word = item.Word("collider");
    if (word == "box") return ModelCollider::Box;
    if (word == "post") return ModelCollider::Post;
    if (word == "foliage") return ModelCollider::Foliage;
    item.Raw("collider").Fail(fmt::format("unknown collider '{}'", word));
}

/// Around the corners of `bounds` as the matrix places them.
ModelBounds Placed(const ModelBounds& bounds, const Mat4& matrix) {
    ModelBounds placed;
    // The bits of `corner` choose the side on each axis: 5 is binary 101, so x and z take the
    // maximum and y the minimum. The new box stays square to the axes, so a turned one grows: a 2
    // by 2 base turned by 45 degrees becomes about 2.83 wide.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x,
                         corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        placed.Include(matrix * Vec4(point, 1));
    }
    return placed;
}

// A single number turns about the y axis. The position is left at zero because AddCopy applies
// `at` separately.
Mat4 ReadPose(Item& item) {
    const Value rotate = item.Get("rotate", 0);
    const Vec3 angles = rotate.IsList() ? rotate.AsVec3() : Vec3(0, rotate.AsFloat(), 0);
    return ComposeMatrix({}, FromAngles(angles), item.Get("scale", 1).AsVec3());
}

void AddCopy(Assembly& into, Item item, const Copy& copy, const Mat4& image, Context context) {
    // Defined first, so that `when` and the keys read later can use them.
    item.scope.DefineAll(item.Raw("values"));
    if (item.Number("when", 1) == 0) return;

    const FinishChange change(item);
    context.finish = change(context.finish);
    // A negative determinant means a reflection, and a second reflection cancels the first.
    context.mirrored ^= glm::determinant(image) < 0;
    const Vec3 at = item.Get("at", 0).AsVec3();
    // Applied from right to left: the item's own scale and rotation, its place in the arrangement,
    // `at`, then the mirror. A ring therefore turns about `at`, and an item at x = 2 mirrored in x
    // lands at x = -2.
    const Mat4 matrix = image * glm::translate(at) * copy.placement * ReadPose(item);

    Assembly content = MakeContent(item, context);
    // Touches and tint come before the transform, while the content is still in the item's own
    // space.
    ApplyTouches(item, content.surface);
    Tint(content.surface, Vec3(copy.tint));
    Transform(content.surface, matrix);
    for (ModelCollider& collider : content.colliders)
        collider.bounds = Placed(collider.bounds, matrix);
    if (item.Has("collider")) {
        ModelCollider& collider = content.colliders.emplace_back();
        collider.kind = ReadColliderKind(item);
        // Fitted to the faces after they are placed, which is tighter than placing a box. It must
        // come before the faces are moved away below.
        for (const Face& face : content.surface) {
            for (const Corner& corner : face.corners) collider.bounds.Include(corner.position);
        }
        if (collider.bounds.IsEmpty()) item.Fail("a collider needs something to fit");
    }
    into.colliders.insert(into.colliders.end(), content.colliders.begin(), content.colliders.end());
    if (item.Has("part")) {
        const Vec3 pivot = item.Has("pivot") ? item["pivot"].AsVec3() : at;
        // `at` and `pivot` are given in the surrounding space, so only the mirror applies, while
        // pivots from inside need the whole matrix. emplace keeps the first pivot of a part, so
        // later copies do not replace it.
        into.pivots.emplace(context.finish.part, image * Vec4(pivot, 1));
    }
    for (const auto& [part, pivot] : content.pivots)
        into.pivots.emplace(part, matrix * Vec4(pivot, 1));

    if (item.Has("as")) {
        CarveWith(content.surface, item, change, into.surface);
    } else {
        Append(into.surface, std::move(content.surface));
    }
    // Comes last, when the code above has read the keys it knows.
    item.RejectUnread();
}

void AddItem(Assembly& into, const Value& written, const Scope& outer, Chance chance,
             const Context& context) {
    Scope scope(&outer, chance);
    Item item(written, scope);
    // The value is dropped: Instantiate has used it already, and reading it here keeps
    // RejectUnread from objecting.
    item.Raw("parameters");
    // Another seed gives this item another variation and leaves its neighbours alone.
    scope.chance = chance.Branch(item.Count("seed", 0, 0));
    const std::vector<Mat4> images = MirrorImages(item);
    const auto arranged = ArrangeCopies(item);
    // Without an arrangement there is one copy and no `i`, whereas an arrangement that comes to no
    // copies adds nothing.
    const std::vector<Copy> copies = arranged.value_or(std::vector<Copy>(1));

    for (const Mat4& image : images) {
        for (size_t n = 0; n < copies.size(); ++n) {
            // The branch depends on the copy and not on the image, so mirror images draw the same
            // numbers and match.
            Scope own(&outer, scope.chance.Branch(n));
            if (arranged) own.Define("i", copies[n].index.x);
            if (item.Has("grid")) own.Define("j", copies[n].index.y);
            if (item.Has("grid")) own.Define("k", copies[n].index.z);
            AddCopy(into, Item(item, own), copies[n], image, context);
        }
    }
}

}  // namespace

Assembly Assemble(const ModelLibrary& library, const ModelLibrary::Definition& definition) {
    // The folder can stay empty, as Instantiate sets it from the definition. The fixed seed makes
    // each bake draw the same numbers.
    return Instantiate(definition, {}, Chance(), {&library});
}

}  // namespace kerbside::bake
