/*
 * Shows rectangles of an X window's OpenGL back buffer by copying them straight to the window. Of
 * gives an object only once the copy function has been found, so Show calls it unchecked.
 * IsResized stores the size that Show clips and flips against, so it must be asked before the
 * first Show: until then the size is 0 by 0 and no part is copied.
 */
#include "engine/window/back_buffer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

namespace velmora::engine {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

constexpr char COPY_EXTENSION[] = "GLX_MESA_copy_sub_buffer";

// Whether the list, of names each followed or preceded by a space, names this one whole.
bool Names(const char* list, const char* name) {
  const size_t length = std::strlen(name);
  for (const char* at = list; (at = std::strstr(at, name)) != nullptr; at += length) {
    // The start is tested first, so the character before the list is never read. A match inside a
    // longer name is passed over and the search goes on behind it.
    if ((at == list || at[-1] == ' ') && (at[length] == '\0' || at[length] == ' ')) return true;
  }
  return false;
}

}  // namespace

struct BackBuffer::Driver {
  using QueryExtensions = const char* (*)(Display*, int);
  using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);

  SDL_Window* window = nullptr;
  Display* display = nullptr;
  ::Window drawable = 0;
  CopySubBuffer copy = nullptr;
  int width = 0;
  int height = 0;
};

std::unique_ptr<BackBuffer> BackBuffer::Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version to learn which layout of the struct the caller has, so it is set before
  // SDL_GetWindowWMInfo.
  SDL_VERSION(&info.version);
  if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) == 0 || !SDL_GL_GetCurrentContext() ||
      !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  auto driver = std::make_unique<Driver>();
  driver->window = window;
  driver->display = info.info.x11.display;
  driver->drawable = info.info.x11.window;
  // An address is had for any name, so the extension is looked for first.
  const auto query = reinterpret_cast<Driver::QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const char* extensions = query ? query(driver->display, DefaultScreen(driver->display)) : nullptr;
  if (!extensions || !Names(extensions, COPY_EXTENSION)) return nullptr;
  driver->copy = reinterpret_cast<Driver::CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!driver->copy) return nullptr;
  return std::unique_ptr<BackBuffer>(new BackBuffer(std::move(driver)));
}

bool BackBuffer::IsResized() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(driver->window, &width, &height);
  if (width == driver->width && height == driver->height) return false;
  driver->width = width;
  driver->height = height;
  return true;
}

void BackBuffer::Show(const std::vector<SDL_Rect>& parts) const {
  // In a window 600 high, a part at y 100 and 50 high is copied from row 600 - 100 - 50 = 450.
  const int height = driver->height;
  const SDL_Rect whole{0, 0, driver->width, height};
  for (const SDL_Rect& part : JoinedForShowing(parts)) {
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&part, &whole, &shown)) continue;
    // OpenGL counts rows from the bottom.
    driver->copy(driver->display, driver->drawable, shown.x, height - shown.y - shown.h, shown.w, shown.h);
  }
}

#else

// Elsewhere no copy of a part of a window's back buffer is known.
struct BackBuffer::Driver {};

std::unique_ptr<BackBuffer> BackBuffer::Of(SDL_Window*) { return nullptr; }

bool BackBuffer::IsResized() { return false; }

void BackBuffer::Show(const std::vector<SDL_Rect>&) const {}

#endif

std::vector<SDL_Rect> BackBuffer::JoinedForShowing(std::vector<SDL_Rect> parts) {
  const auto area = [](const SDL_Rect& rect) { return int64_t{rect.w} * rect.h; };
  if (parts.size() > MOST_SHOWN) {
    // Too many to join two by two: the box around them all.
    SDL_Rect box = parts.front();
    for (const SDL_Rect& part : parts) SDL_UnionRect(&box, &part, &box);
    return {box};
  }
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < parts.size(); ++i) {
      for (size_t j = i + 1; j < parts.size(); ++j) {
        SDL_Rect both{};
        SDL_UnionRect(&parts[i], &parts[j], &both);
        // Two parts of 100 by 100 with 50 between them join: the box is 25000, under 20000 +
        // 16384. With 200 between them it is 40000, and they stay apart.
        if (area(both) > area(parts[i]) + area(parts[j]) + ROUND_TRIP_PIXELS) continue;
        parts[i] = both;
        parts.erase(parts.begin() + static_cast<ptrdiff_t>(j));
        joined = true;
        // The increment makes this i + 1, so the grown box is tried against all later parts again.
        // Earlier parts get their turn in the next pass.
        j = i;
      }
    }
  }
  return parts;
}

BackBuffer::BackBuffer(std::unique_ptr<Driver> driver) : driver(std::move(driver)) {}

// Defaulted here, where Driver is complete, as the unique_ptr needs to delete it.
BackBuffer::~BackBuffer() = default;

}  // namespace velmora::engine
