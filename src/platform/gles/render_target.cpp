/*
 * Builds a framebuffer from a colour and a depth renderbuffer, and copies its colour into another
 * framebuffer.
 */
#include "platform/gles/render_target.h"

#include <GLES3/gl3.h>

namespace pluck {

RenderTarget::RenderTarget(Vec2Int size, Format format) : _size(size) {
  Bind();
  const auto attach = [&](const GlObject& buffer, GLenum storage, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // With 0 samples this makes ordinary single-sampled storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.Samples, storage, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  };
  attach(_color, format.HasAlpha ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
  attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  _complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
}

void RenderTarget::CopyTo(unsigned framebuffer) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Both rectangles are equal because a multisampled source can't be scaled. Depth isn't copied.
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Binds for reading as well as drawing; otherwise a following glReadPixels would still address
  // this target.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace pluck
