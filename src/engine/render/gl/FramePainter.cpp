#include "engine/render/gl/FramePainter.h"

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Sky.h"
#include "engine/render/Stage.h"

namespace kerbside {
namespace {

constexpr int samples = 4;
/// Frames drawn after the last picture before its large targets go.
constexpr int framesToKeepPictureTargets = 120;

bool IsSoftwareRasteriser() {
    const std::string name = ToLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return Contains(name, "llvmpipe") || Contains(name, "softpipe") ||
           Contains(name, "swiftshader");
}

Surface& Fit(std::optional<Surface>& surface, PixelSize size, int sampleCount) {
    if (!surface || surface->Size() != size) surface.emplace(size, sampleCount);
    return *surface;
}

/// Without a graphics card, a triangle that covers a fraction of a pixel is not worth its price.
DrawList::Grain CoarseGrain(const Camera& camera, const Rect& area, const Lighting& lighting) {
    const float pixel =
        camera.orthographic ? 0 : 2 * std::tan(Radians(camera.fieldOfView / 2)) / area.Height();
    return {.seen = 0.5f * pixel * pixel,
            .shadow = 0.6f * lighting.shadowTexel * lighting.shadowTexel};
}

std::vector<Texture*> TexturesOf(const DrawList& list) {
    std::vector<Texture*> textures;
    for (const auto* calls : {&list.opaqueCalls, &list.skyCalls, &list.blendedCalls}) {
        for (const DrawList::Call& call : *calls) textures.push_back(call.look.texture);
    }
    return textures;
}

void Clear(GLbitfield buffers, Colour colour) {
    glClearColor(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
    glClear(buffers);
}

}  // namespace

FramePainter::FramePainter()
    : software(IsSoftwareRasteriser()),
      textures(software),
      scenePainter(textures, cost, software),
      overlayPainter(textures, cost) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void FramePainter::PaintWindow(const Frame& frame, std::function<void()> show) {
    if (software) {
        Paint(frame, 0, false);
        LetPictureTargetsGo();
    } else {
        // Samples can be resolved only into a target of the very same format, which a window's
        // need not be.
        const Surface& painted = PaintSmoothed(frame);
        ShowEarlierFrame();
        painted.CopyTo(0);
    }
    glFlush();
    showEarlierFrame = std::move(show);
}

void FramePainter::PaintUnseen(const Frame& frame) {
    if (software) {
        Paint(frame, Fit(plain, frame.size, 1).Framebuffer(), false);
        LetPictureTargetsGo();
    } else {
        PaintSmoothed(frame);
    }
    glFlush();
    showEarlierFrame = glFinish;
}

void FramePainter::ShowEarlierFrame() {
    if (const auto show = std::exchange(showEarlierFrame, nullptr)) show();
}

Bitmap FramePainter::PaintPicture(const Frame& frame) {
    framesSincePicture = 0;
    return PaintSmoothed(frame).Read();
}

void FramePainter::LetPictureTargetsGo() {
    // They are large, and the next picture may be a long time coming. Yet the rasteriser holds on
    // to a target for some frames after it is deleted, so pictures taken one after another each
    // leave theirs behind unless they share one set.
    if (framesSincePicture < framesToKeepPictureTargets &&
        ++framesSincePicture == framesToKeepPictureTargets) {
        smoothed.reset();
        fineShadows.reset();
    }
}

const Surface& FramePainter::PaintSmoothed(const Frame& frame) {
    Paint(frame, Fit(smoothed, frame.size, samples).Framebuffer(), true);
    smoothed->CopyTo(Fit(plain, frame.size, 1).Framebuffer());
    return *plain;
}

void FramePainter::Paint(const Frame& frame, GLuint target, bool fine) {
    cost = {};
    textures.BeginFrame();
    std::optional<ShadowMap>& shadows = fine ? fineShadows : quickShadows;
    if (!shadows) shadows.emplace(fine ? 2048 : 1024, fine);
    PerRun<Stage>().Refresh();

    bool cleared = false;
    for (const Camera* camera : frame.cameras) {
        if (camera->target && !frame.redirectCameras) {
            const Surface& surface = textures.SurfaceOf(*camera->target);
            PaintCamera(*camera, {surface.Framebuffer(), surface.Size(), false}, *shadows);
        } else {
            PaintCamera(*camera, {target, frame.size, std::exchange(cleared, true)}, *shadows);
        }
    }

    ShowEarlierFrame();
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    if (!cleared) Clear(GL_COLOR_BUFFER_BIT, colours::black);
    if (frame.overlay) overlayPainter.Paint(*frame.overlay, frame.size);
}

void FramePainter::PaintCamera(const Camera& camera, const Target& target,
                               const ShadowMap& shadows) {
    const Rect area = camera.PixelArea(Vec2(target.size.width, target.size.height));
    const View view = camera.ViewOf(area);
    Lighting lighting = GatherLighting(view, shadows.side);
    const Atmosphere* atmosphere = Atmosphere::Current();
    const bool showsSky = ShowsSky(camera);

    list.Begin(view, lighting.toSun,
               shadows.soft ? DrawList::Grain{} : CoarseGrain(camera, area, lighting));
    PerRun<Stage>().Draw(list, camera, lighting);
    if (showsSky) DrawSky(list, *atmosphere, lighting.toSun, camera.farClip / 2);
    list.Finish();
    // A camera that sees only part of the world, such as the compass's, may see nothing that
    // casts a shadow.
    if (list.shadowCalls.empty()) lighting.shadowView.reset();
    textures.Prepare(TexturesOf(list), false);

    // What is worked out above overlaps the drawing of the frame before.
    ShowEarlierFrame();
    scenePainter.Prepare(list, lighting, shadows);

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (!target.cleared) Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, colours::black);
    glViewport(area.min.x, area.min.y, area.Width(), area.Height());

    glEnable(GL_SCISSOR_TEST);
    glScissor(area.min.x, area.min.y, area.Width(), area.Height());
    const bool showsColour = !showsSky && camera.background != Camera::Background::None;
    Clear((showsColour ? GL_COLOR_BUFFER_BIT : 0) | (target.cleared ? GL_DEPTH_BUFFER_BIT : 0),
          camera.backgroundColour);
    glDisable(GL_SCISSOR_TEST);

    scenePainter.Paint(list, lighting, shadows);
}

}  // namespace kerbside
