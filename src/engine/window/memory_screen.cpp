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
// as a copy of memory. The texture is a band of a few rows of the window, through which each part goes on its way to
// the back buffer: it stays in the processor's cache between the two copies, where a texture of the whole screen was
// written out to memory and read back from it, which took a quarter more. The texture's first row is the top one of
// what it holds, so the copy turns it over: the window's rows count from the bottom.
struct MemoryScreen::GlCopy {
  static constexpr int BAND_ROWS = 32;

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
    bool isComplete = false;
    {
      const Kept kept(*gl);
      // Unsized, and given in the window's layout, so that the driver keeps it in that layout and copies it as memory.
      gl->genTextures(1, &gl->texture);
      gl->bindTexture(GL_TEXTURE_2D, gl->texture);
      gl->texParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      gl->texParameter(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      gl->texImage(GL_TEXTURE_2D, 0, GL_RGBA, width, std::min(height, BAND_ROWS), 0, GL_BGRA,
                   GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
      gl->genFramebuffers(1, &gl->framebuffer);
      gl->bindFramebuffer(GL_READ_FRAMEBUFFER, gl->framebuffer);
      gl->framebufferTexture(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl->texture, 0);
      isComplete = gl->checkFramebuffer(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    if (!isComplete || gl->getError() != GL_NO_ERROR) return nullptr;
    return gl;
  }

  ~GlCopy() {
    if (framebuffer) deleteFramebuffers(1, &framebuffer);
    if (texture) deleteTextures(1, &texture);
  }

  // What the window's renderer has bound, which it counts on finding again: kept as this is made, and bound again
  // as it goes.
  class Kept {
   public:
    explicit Kept(const GlCopy& gl) : gl(gl) {
      gl.getInteger(GL_TEXTURE_BINDING_2D, &texture);
      gl.getInteger(GL_UNPACK_ROW_LENGTH, &rowLength);
      gl.getInteger(GL_UNPACK_ALIGNMENT, &alignment);
      gl.getInteger(GL_READ_FRAMEBUFFER_BINDING, &read);
      gl.getInteger(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
      isScissored = gl.isEnabled(GL_SCISSOR_TEST);
    }
    ~Kept() {
      gl.bindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
      gl.pixelStore(GL_UNPACK_ROW_LENGTH, rowLength);
      gl.pixelStore(GL_UNPACK_ALIGNMENT, alignment);
      gl.bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
      gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
      if (isScissored) gl.enable(GL_SCISSOR_TEST);
    }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

    // The window's framebuffer, which its renderer draws into.
    GLuint Window() const { return static_cast<GLuint>(draw); }

   private:
    const GlCopy& gl;
    GLint texture = 0;
    GLint rowLength = 0;
    GLint alignment = 4;
    GLint read = 0;
    GLint draw = 0;
    GLboolean isScissored = GL_FALSE;
  };

  // Copies these rectangles of the picture into the window where they stand, a band of rows at a time.
  void Hand(const SDL_Surface& picture, const std::vector<SDL_Rect>& rects) const {
    const Kept kept(*this);
    bindTexture(GL_TEXTURE_2D, texture);
    pixelStore(GL_UNPACK_ROW_LENGTH, picture.pitch / static_cast<int>(sizeof(uint32_t)));
    pixelStore(GL_UNPACK_ALIGNMENT, 4);
    bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    bindFramebuffer(GL_DRAW_FRAMEBUFFER, kept.Window());
    disable(GL_SCISSOR_TEST);
    for (const SDL_Rect& rect : rects) {
      for (int y = rect.y; y < rect.y + rect.h; y += BAND_ROWS) {
        const int rows = std::min(BAND_ROWS, rect.y + rect.h - y);
        texSubImage(GL_TEXTURE_2D, 0, 0, 0, rect.w, rows, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    RowOf(picture, rect.x, y));
        blit(0, 0, rect.w, rows, rect.x, height - y, rect.x + rect.w, height - y - rows, GL_COLOR_BUFFER_BIT,
             GL_NEAREST);
      }
    }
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

MemoryScreen::MemoryScreen(SDL_Renderer* window, bool windowKeepsItsPicture)
    : window(window),
      windowKeepsItsPicture(windowKeepsItsPicture),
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
  std::vector<SDL_Rect> laid;
  const SDL_Rect whole{0, 0, picture->w, picture->h};
  if (std::exchange(mustHandWhole, false)) {
    laid.push_back(whole);
  } else {
    for (const SDL_Rect& part : parts) {
      if (SDL_Rect seen{}; SDL_IntersectRect(&part, &whole, &seen)) laid.push_back(seen);
    }
  }
  const std::vector<SDL_Rect> copied = windowKeepsItsPicture ? laid : std::vector<SDL_Rect>{whole};
  for (const SDL_Rect& rect : copied) handedArea += int64_t{rect.w} * rect.h;
  if (gl) {
    SDL_RenderFlush(window);
    gl->Hand(*picture, copied);
    return copied;
  }
  // All of them are handed before any is drawn: the renderer draws what it was asked to before a picture changes.
  for (const SDL_Rect& rect : laid) {
    SDL_UpdateTexture(texture.get(), &rect, RowOf(*picture, rect.x, rect.y), picture->pitch);
  }
  SDL_RenderSetClipRect(window, nullptr);
  for (const SDL_Rect& rect : copied) SDL_RenderCopy(window, texture.get(), &rect, &rect);
  return copied;
}

}  // namespace velmora::engine
