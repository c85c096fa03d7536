#include "engine/window/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "core/async/frame_loop.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/viewport.h"
#include "platform/device/device_info.h"

namespace velmora::engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr float SHARE_OF_DESKTOP = 0.9f;
constexpr int SMALLEST_WIDTH = 240;
constexpr int SMALLEST_HEIGHT = 426;

SDL_Window* OpenWindow(const std::string& title) {
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float scale = std::min(1.0f, SHARE_OF_DESKTOP * static_cast<float>(desktop.h) / REFERENCE_SIZE.y);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          static_cast<int>(REFERENCE_SIZE.x * scale), static_cast<int>(REFERENCE_SIZE.y * scale),
                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

struct Window::Video {
  Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!hasDisplay) throw NoDisplayError("DISPLAY is not set");
    // Left to choose, the library would fall back to a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The software renderer draws into the window's own surface. Presenting that surface through OpenGL would load a
    // whole GL driver, a hundred megabytes when it is itself a software one, to copy one picture a frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError(SDL_GetError());
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Window::Window(const std::string& title)
    : video(std::make_unique<Video>()),
      window(OpenWindow(title), &SDL_DestroyWindow),
      renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr,
               &SDL_DestroyRenderer) {
  if (!renderer) throw NoDisplayError(SDL_GetError());
  if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer.get(), &info) == 0) {
    DeviceInfo::Graphics() = {.deviceType = info.name, .maxTextureSize = info.max_texture_width};
  }
  SDL_SetWindowMinimumSize(window.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
}

Window::~Window() = default;

void Window::SetIcon(const Sprite& icon) {
  const std::string svg = icon.Recolored([](const std::string&) { return std::string(); });
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_LoadSVG_RW(stream), &SDL_FreeSurface);
  SDL_RWclose(stream);
  if (picture) SDL_SetWindowIcon(window.get(), picture.get());
}

void Window::Run(Engine& engine) {
  engine.GetAudio().OpenDevice();
  Painter painter(renderer.get());
  for (auto last = Clock::now(); !engine.IsQuitRequested();) {
    FitViewport(engine);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event, engine);
    const auto now = Clock::now();
    engine.Frames().Step(Seconds(now - std::exchange(last, now)).count());
    if ((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) == 0) {
      painter.PaintFrame(engine.BuildDrawList(), engine.GetViewport(), false);
      SDL_RenderPresent(renderer.get());
    }
    // A little short, so that a display that paces the frames itself is not missed.
    std::this_thread::sleep_until(now + Seconds(0.95 / std::max(1, engine.targetFrameRate)));
  }
  engine.Quit();
}

void Window::FitViewport(Engine& engine) const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  engine.GetViewport().SetPixelSize(width, height);
}

Vector2 Window::ToScreen(int x, int y, const Engine& engine) const {
  int width = 1;
  SDL_GetWindowSize(window.get(), &width, nullptr);
  const float density = static_cast<float>(engine.GetViewport().PixelWidth()) / static_cast<float>(width);
  return engine.GetViewport().ScreenToPixels().Inverse().Point(Vector2{static_cast<float>(x), static_cast<float>(y)} *
                                                               density);
}

void Window::Handle(const SDL_Event& event, Engine& engine) const {
  Input& input = engine.GetInput();
  switch (event.type) {
    case SDL_QUIT:
      return engine.RequestQuit();
    case SDL_APP_LOWMEMORY:
      return RunGuarded([&engine] { engine.onLowMemory(); });
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocused(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocused(false);
      return;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToScreen(event.button.x, event.button.y, engine));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.Release(ToScreen(event.button.x, event.button.y, engine));
      return;
    case SDL_MOUSEMOTION:
      return input.Move(ToScreen(event.motion.x, event.motion.y, engine));
    case SDL_MOUSEWHEEL:
      return input.Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY, engine), event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleTouch(event, engine);
    case SDL_TEXTINPUT:
      return input.Type(event.text.text);
    case SDL_KEYDOWN:
      return HandleKey(event, engine);
    default:
      return;
  }
}

void Window::HandleTouch(const SDL_Event& event, Engine& engine) const {
  const Viewport& viewport = engine.GetViewport();
  const Vector2 at =
      viewport.ScreenToPixels().Inverse().Point({event.tfinger.x * static_cast<float>(viewport.PixelWidth()),
                                                 event.tfinger.y * static_cast<float>(viewport.PixelHeight())});
  const int finger = 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF);
  const auto report = event.type == SDL_FINGERDOWN ? &Input::Press
                      : event.type == SDL_FINGERUP ? &Input::Release
                                                   : &Input::Move;
  (engine.GetInput().*report)(at, finger);
}

void Window::HandleKey(const SDL_Event& event, Engine& engine) const {
  Input& input = engine.GetInput();
  const SDL_Keycode key = event.key.keysym.sym;
  if (key == SDLK_ESCAPE && event.key.repeat == 0) input.Back();
  if (key == SDLK_BACKSPACE) input.PressKey(Key::Backspace);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.PressKey(Key::Enter);
  if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0) {
    const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), &SDL_free);
    if (pasted) input.Type(pasted.get());
  }
}

}  // namespace velmora::engine
