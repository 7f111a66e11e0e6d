/*
 * Makes a framebuffer to draw into and gets its colour out again. With one sample the colour goes
 * into a texture that can be sampled directly; with more it goes into a renderbuffer, the texture
 * gets no storage, and CopyTo resolves the samples into its target. The methods change GL's
 * framebuffer bindings and do not restore them.
 */
#include "engine/render/gl/Surface.h"

namespace kerbside {

Surface::Surface(PixelSize size, int samples) : size(size) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // A framebuffer is complete only when its attachments agree in sample count, so depth and
        // colour both come through here. 0 asks for no multisampling.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format,
                                         size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (samples > 1) {
        attach(sampledColour, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
}

void Surface::CopyTo(GLuint target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Surface::Read() const {
    Bitmap picture(size.width, size.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // GL refuses this read from a multisampled framebuffer, so such a surface has to be copied
    // into a plain one first.
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

}  // namespace kerbside
