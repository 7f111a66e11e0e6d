/*
 * Ties a toggle to whether the meshes of an object are drawn. A click goes through the listener to
 * Show, and each frame the toggle is set from IsShown, so the renderers hold the state and the
 * toggle follows.
 */
#include "world/tools/Wireframe.h"

#include "engine/content/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Toggle.h"

namespace kerbside {

void Wireframe::OnStart() {
    toggle = Instantiate(Template("Workshop/WireframeSwitch"), {GetTransform()})
                 ->GetComponentInChildren<Toggle>();
    toggle->onChanged.Listen(this, [this](bool on) {
        // Should setting the toggle in OnFrame raise this event, the states already agree and
        // nothing happens.
        if (on != IsShown()) Show(on);
    });
}

void Wireframe::OnFrame() {
    toggle->SetOn(IsShown());
}

bool Wireframe::IsShown() const {
    // One renderer speaks for all of them; having none counts as hidden.
    const Ref<MeshRenderer> renderer = GetComponentInChildren<MeshRenderer>();
    return renderer && renderer->IsEnabled();
}

void Wireframe::Show(bool shown) {
    for (const auto& renderer : GetComponentsInChildren<MeshRenderer>())
        renderer->SetEnabled(shown);
}

}  // namespace kerbside
