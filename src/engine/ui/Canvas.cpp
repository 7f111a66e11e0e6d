/*
 * Keeps each canvas fitted to the window and walks its hierarchy in drawing order. Enabled
 * canvases register in a per-run list; drawing and visiting sort a copy of it and descend from the
 * roots. On the way down an Appearance gathers the influence of the elements passed, and the
 * visitor receives each graphic with the result.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/PerRun.h"
#include "engine/render/Screen.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"

namespace kerbside {
namespace {

RunLocal<std::vector<Ref<Canvas>>> enabledCanvases;

std::vector<Ref<Canvas>> InDrawingOrder() {
    std::vector<Ref<Canvas>> canvases = *enabledCanvases;
    std::ranges::stable_sort(canvases, {}, [](Ref<Canvas> canvas) { return canvas->sortOrder; });
    return canvases;
}

// The determinant is the factor by which the node scales areas, so it is 0 once either axis is
// flat.
bool HasArea(const Transform& node) {
    return std::abs(glm::determinant(glm::mat2(node.Matrix()))) > 1e-8f;
}

}  // namespace

void Canvas::Describe(TypeInfo<Canvas>& type) {
    type.Field("sortOrder", &Canvas::sortOrder).Field("inFront", &Canvas::inFront);
}

void Canvas::OnEnable() {
    FitToScreen();
    enabledCanvases->push_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(*enabledCanvases,
                  [this](Ref<Canvas> canvas) { return !canvas || canvas == this; });
}

float Canvas::ScaleFactor() const {
    const uint64_t structure = World::Current().StructureVersion();
    if (scalerStructure != structure) {
        scaler = GetComponent<CanvasScaler>();
        scalerStructure = structure;
    }
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
}

void Canvas::FitToScreen() {
    RectTransform& rect = RectOf(*this);
    const float factor = ScaleFactor();
    if (factor == fittedFactor && Screen::Size() == fittedScreen &&
        rect.PoseVersion() == fittedPose) {
        return;
    }
    const Vec3 inherited = rect.Parent() ? rect.Parent()->Scale() : Vec3(1);
    // A zero scale cannot be divided by; as nothing is recorded, the next frame tries again.
    if (inherited.x == 0 || inherited.y == 0 || inherited.z == 0) return;

    // With a 1920 by 1080 window, a factor of 1.5 and a parent scaled by 2, the size is 1280 by
    // 720 and the local scale 0.75.
    rect.SetSize(Screen::Size() / factor);
    if (rect.LocalScale() != factor / inherited) rect.SetLocalScale(factor / inherited);
    if (rect.Rotation() != Quat()) rect.SetRotation({});
    // Puts the lower left corner at the origin: a pivot of 0.5 lies at (960, 540) in that window.
    const Vec3 pivot(Screen::Size() * rect.Pivot(), 0);
    if (rect.Position() != pivot) rect.SetPosition(pivot);
    fittedScreen = Screen::Size();
    fittedFactor = factor;
    // Read last, because the writes above may change it.
    fittedPose = rect.PoseVersion();
}

void Canvas::FitAllToScreen() {
    for (const Ref<Canvas>& canvas : *enabledCanvases) canvas->FitToScreen();
}

void Canvas::VisitGraphics(const Visitor& visit) {
    for (const Ref<Canvas>& canvas : InDrawingOrder())
        canvas->Visit(canvas->GetTransform(), {}, visit);
}

void Canvas::Visit(Transform& node, Appearance appearance, const Visitor& visit) const {
    const SceneObject& object = node.GetObject();
    if (!object.IsActive() || !HasArea(node)) return;
    // A nested canvas, when enabled, is in the list itself and would otherwise be visited twice.
    if (&object != &GetObject() && object.GetComponent<Canvas>()) return;

    if (IsA<RectTransform>(node)) {
        Graphic* graphic = nullptr;
        for (const auto& component : object.Components()) {
            auto* element = dynamic_cast<UiElement*>(component.get());
            if (!element || !element->IsRunning()) continue;
            // All running elements have their say before the graphic is visited, even those listed
            // after it.
            element->Influence(appearance);
            if (!graphic) graphic = dynamic_cast<Graphic*>(element);
        }
        if (graphic) visit(*graphic, appearance);
    }
    // The appearance is passed by value, so siblings do not affect each other.
    for (Transform* child : node.ChildList()) Visit(*child, appearance, visit);
}

void Canvas::Draw(Overlay& overlay, bool front) {
    const Visitor paint = [&](Graphic& graphic, const Appearance& appearance) {
        if (!graphic.CanBeSeen(appearance)) return;
        Painter painter(overlay, RectOf(graphic), appearance);
        graphic.Paint(painter);
    };
    for (const Ref<Canvas>& canvas : InDrawingOrder()) {
        if (canvas->inFront == front) canvas->Visit(canvas->GetTransform(), {}, paint);
    }
}

}  // namespace kerbside
