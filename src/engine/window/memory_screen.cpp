#include "engine/window/memory_screen.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace velmora::engine {
namespace {

uint32_t* RowOf(const SDL_Surface& surface, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<char*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch) +
         x;
}

}  // namespace

// The window's OpenGL, copying a texture of its own into the back buffer as it stands. Drawn as a picture by the
// renderer, each pixel handed over would go through the driver's pixel code, two thirds of what a still screen with
// pulsing glows cost; a copy of a texture laid out as the window is, row for row and pixel for pixel, the driver takes
// as a copy of memory. The texture's first row is the window's top one, so the copy turns it over: the window's rows
// count from the bottom.
struct MemoryScreen::GlCopy {
  template <typename Function>
  static bool Load(Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
  }

  // Null where the window's OpenGL has no framebuffers of its own to copy from.
  static std::unique_ptr<GlCopy> Of(int width, int height) {
    if (!SDL_GL_GetCurrentContext()) return nullptr;
    auto gl = std::make_unique<GlCopy>();
    if (!Load(gl->genTextures, "glGenTextures") || !Load(gl->deleteTextures, "glDeleteTextures") ||
        !Load(gl->bindTexture, "glBindTexture") || !Load(gl->texImage, "glTexImage2D") ||
        !Load(gl->texSubImage, "glTexSubImage2D") || !Load(gl->texParameter, "glTexParameteri") ||
        !Load(gl->pixelStore, "glPixelStorei") || !Load(gl->getInteger, "glGetIntegerv") ||
        !Load(gl->isEnabled, "glIsEnabled") || !Load(gl->enable, "glEnable") || !Load(gl->disable, "glDisable") ||
        !Load(gl->getError, "glGetError") || !Load(gl->genFramebuffers, "glGenFramebuffers") ||
        !Load(gl->deleteFramebuffers, "glDeleteFramebuffers") || !Load(gl->bindFramebuffer, "glBindFramebuffer") ||
        !Load(gl->framebufferTexture, "glFramebufferTexture2D") ||
        !Load(gl->checkFramebuffer, "glCheckFramebufferStatus") || !Load(gl->blit, "glBlitFramebuffer")) {
      return nullptr;
    }
    gl->height = height;
    const Bindings before = gl->Save();
    // Unsized, and given in the window's layout, so that the driver keeps it in that layout and copies it as memory.
    gl->genTextures(1, &gl->texture);
    gl->bindTexture(GL_TEXTURE_2D, gl->texture);
    gl->texParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->texParameter(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl->texImage(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    gl->genFramebuffers(1, &gl->framebuffer);
    gl->bindFramebuffer(GL_READ_FRAMEBUFFER, gl->framebuffer);
    gl->framebufferTexture(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl->texture, 0);
    const bool isComplete = gl->checkFramebuffer(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl->Restore(before);
    if (!isComplete || gl->getError() != GL_NO_ERROR) return nullptr;
    return gl;
  }

  ~GlCopy() {
    if (framebuffer) deleteFramebuffers(1, &framebuffer);
    if (texture) deleteTextures(1, &texture);
  }

  // What the window's renderer has bound, which it counts on finding again.
  struct Bindings {
    GLint texture = 0;
    GLint rowLength = 0;
    GLint alignment = 4;
    GLint read = 0;
    GLint draw = 0;
    GLboolean isScissored = GL_FALSE;
  };

  Bindings Save() const {
    Bindings bindings;
    getInteger(GL_TEXTURE_BINDING_2D, &bindings.texture);
    getInteger(GL_UNPACK_ROW_LENGTH, &bindings.rowLength);
    getInteger(GL_UNPACK_ALIGNMENT, &bindings.alignment);
    getInteger(GL_READ_FRAMEBUFFER_BINDING, &bindings.read);
    getInteger(GL_DRAW_FRAMEBUFFER_BINDING, &bindings.draw);
    bindings.isScissored = isEnabled(GL_SCISSOR_TEST);
    return bindings;
  }

  void Restore(const Bindings& bindings) const {
    bindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bindings.texture));
    pixelStore(GL_UNPACK_ROW_LENGTH, bindings.rowLength);
    pixelStore(GL_UNPACK_ALIGNMENT, bindings.alignment);
    bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bindings.read));
    bindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bindings.draw));
    if (bindings.isScissored) enable(GL_SCISSOR_TEST);
  }

  // Hands these rectangles of the picture over to the texture.
  void Upload(const SDL_Surface& picture, const std::vector<SDL_Rect>& rects) const {
    const Bindings before = Save();
    bindTexture(GL_TEXTURE_2D, texture);
    pixelStore(GL_UNPACK_ROW_LENGTH, picture.pitch / static_cast<int>(sizeof(uint32_t)));
    pixelStore(GL_UNPACK_ALIGNMENT, 4);
    for (const SDL_Rect& rect : rects) {
      texSubImage(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.w, rect.h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                  RowOf(picture, rect.x, rect.y));
    }
    Restore(before);
  }

  // Copies these rectangles of the texture into the window where they stand.
  void Copy(const std::vector<SDL_Rect>& rects) const {
    const Bindings before = Save();
    bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // The window's, which its renderer draws into.
    bindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(before.draw));
    disable(GL_SCISSOR_TEST);
    for (const SDL_Rect& rect : rects) {
      blit(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h, rect.x, height - rect.y, rect.x + rect.w,
           height - rect.y - rect.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    Restore(before);
  }

  void (*genTextures)(GLsizei, GLuint*) = nullptr;
  void (*deleteTextures)(GLsizei, const GLuint*) = nullptr;
  void (*bindTexture)(GLenum, GLuint) = nullptr;
  void (*texImage)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) = nullptr;
  void (*texSubImage)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*) = nullptr;
  void (*texParameter)(GLenum, GLenum, GLint) = nullptr;
  void (*pixelStore)(GLenum, GLint) = nullptr;
  void (*getInteger)(GLenum, GLint*) = nullptr;
  GLboolean (*isEnabled)(GLenum) = nullptr;
  void (*enable)(GLenum) = nullptr;
  void (*disable)(GLenum) = nullptr;
  GLenum (*getError)() = nullptr;
  void (*genFramebuffers)(GLsizei, GLuint*) = nullptr;
  void (*deleteFramebuffers)(GLsizei, const GLuint*) = nullptr;
  void (*bindFramebuffer)(GLenum, GLuint) = nullptr;
  void (*framebufferTexture)(GLenum, GLenum, GLenum, GLuint, GLint) = nullptr;
  GLenum (*checkFramebuffer)(GLenum) = nullptr;
  void (*blit)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum) = nullptr;
  GLuint texture = 0;
  GLuint framebuffer = 0;
  int height = 0;
};

MemoryScreen::MemoryScreen(SDL_Renderer* window)
    : window(window),
      picture(nullptr, &SDL_FreeSurface),
      renderer(nullptr, &SDL_DestroyRenderer),
      texture(nullptr, &SDL_DestroyTexture) {
  SDL_RendererInfo info{};
  copiesThroughGl = SDL_GetRendererInfo(window, &info) == 0 && std::strcmp(info.name, "opengl") == 0;
}

MemoryScreen::~MemoryScreen() = default;

void MemoryScreen::Fit(int width, int height) {
  fitWidth = width;
  fitHeight = height;
  // The renderer goes before the picture that it lays.
  renderer.reset();
  texture.reset();
  gl.reset();
  picture.reset();
  mustHandWhole = true;
  if (width <= 0 || height <= 0) return;
  // The layout of the window's own surface, which the game's blend takes.
  picture.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  if (picture) renderer.reset(SDL_CreateSoftwareRenderer(picture.get()));
  if (renderer && copiesThroughGl) {
    SDL_RenderFlush(window);
    gl = GlCopy::Of(width, height);
  }
  // Elsewhere a texture of the window's renderer, static: a streaming one would keep a second copy of its pixels for
  // the driver to lock.
  if (renderer && !gl) {
    texture.reset(SDL_CreateTexture(window, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture) {
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    }
  }
  if (!texture && !gl) {
    renderer.reset();
    picture.reset();
  }
}

std::vector<SDL_Rect> MemoryScreen::Hand(const std::vector<SDL_Rect>& parts) {
  handedArea = 0;
  if (!texture && !gl) return {};
  std::vector<SDL_Rect> rects;
  const SDL_Rect whole{0, 0, picture->w, picture->h};
  if (std::exchange(mustHandWhole, false)) {
    rects.push_back(whole);
  } else {
    for (const SDL_Rect& part : parts) {
      if (SDL_Rect seen{}; SDL_IntersectRect(&part, &whole, &seen)) rects.push_back(seen);
    }
  }
  for (const SDL_Rect& rect : rects) handedArea += int64_t{rect.w} * rect.h;
  if (gl) {
    SDL_RenderFlush(window);
    gl->Upload(*picture, rects);
    gl->Copy(rects);
    return rects;
  }
  // All of them are handed before any is drawn: the renderer draws what it was asked to before a picture changes.
  for (const SDL_Rect& rect : rects) {
    SDL_UpdateTexture(texture.get(), &rect, RowOf(*picture, rect.x, rect.y), picture->pitch);
  }
  SDL_RenderSetClipRect(window, nullptr);
  for (const SDL_Rect& rect : rects) SDL_RenderCopy(window, texture.get(), &rect, &rect);
  return rects;
}

void MemoryScreen::CopyWhole() {
  if (gl) return gl->Copy({{0, 0, picture->w, picture->h}});
  if (!texture) return;
  SDL_RenderSetClipRect(window, nullptr);
  SDL_RenderCopy(window, texture.get(), nullptr, nullptr);
}

}  // namespace velmora::engine
