#pragma once

#include "engine/image/Bitmap.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/gl/GlObject.h"

namespace kerbside {

/// Colour and depth to draw into, other than the window's own.
class Surface {
public:
    /// With `samples` above 1 edges are smoothed, and the result must be copied to be of use.
    explicit Surface(PixelSize size, int samples = 1);

    PixelSize Size() const { return size; }
    GLuint Framebuffer() const { return framebuffer; }
    GLuint ColourTexture() const { return texture; }

    /// Copies the colour into a framebuffer of the same size; 0 is the window's.
    void CopyTo(GLuint target) const;

    /// The colour, made opaque.
    Bitmap Read() const;

private:
    PixelSize size;
    GlFramebuffer framebuffer;
    GlTexture texture;
    GlRenderbuffer sampledColour;
    GlRenderbuffer depth;
};

}  // namespace kerbside
