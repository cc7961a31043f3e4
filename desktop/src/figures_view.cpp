#include "desktop/src/figures_view.hpp"

#include <GL/gl.h>

namespace torven::desktop {

void Texture::release() {
  if (id_ != 0) {
    const GLuint id = id_;
    glDeleteTextures(1, &id);
  }
  id_ = width_ = height_ = 0;
}

}  // namespace torven::desktop
