#include "platform/window/mipmapped_upload.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace Korvane::Gushmore {
namespace {

/// The OpenGL calls that SDL does not make for us, looked up in the current context.
struct OpenGl {
  decltype(&glTexImage2D) image = nullptr;
  decltype(&glPixelStorei) store = nullptr;
  decltype(&glTexParameterf) set = nullptr;

  OpenGl()
      : image(reinterpret_cast<decltype(&glTexImage2D)>(SDL_GL_GetProcAddress("glTexImage2D"))),
        store(reinterpret_cast<decltype(&glPixelStorei)>(SDL_GL_GetProcAddress("glPixelStorei"))),
        set(reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"))) {}

  bool Bind(SDL_Texture* texture) const {
    return image != nullptr && store != nullptr && set != nullptr && SDL_GL_BindTexture(texture, nullptr, nullptr) == 0;
  }

  void UseMipmaps() const {
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // Takes the next larger level rather than the nearest, which keeps outlines sharp.
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.55F);
  }
};

}  // namespace

// With the filter set first, the picture is stored with room for its levels, rather than copied to make room.
bool UploadWithMipmaps(SDL_Texture* texture, const Bitmap& bitmap, std::span<const Bitmap> smaller) {
  const OpenGl gl;
  if (!gl.Bind(texture)) return false;
  gl.UseMipmaps();
  // SDL leaves its own row length behind.
  gl.store(GL_UNPACK_ROW_LENGTH, 0);
  gl.image(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (int level = 1; const Bitmap& each : smaller) {
    gl.image(GL_TEXTURE_2D, level++, GL_RGBA8, each.width, each.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
             each.pixels.data());
  }
  SDL_GL_UnbindTexture(texture);
  return true;
}

std::vector<Bitmap> Mipmaps(const Bitmap& bitmap) {
  std::vector<Bitmap> smaller;
  for (const Bitmap* last = &bitmap; last->width > 1 || last->height > 1; last = &smaller.back()) {
    smaller.push_back(last->Halved());
  }
  return smaller;
}

}  // namespace Korvane::Gushmore
