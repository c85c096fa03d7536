#include "engine/window/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <thread>

#include "core/async/frame_loop.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio.h"
#include "engine/audio/speaker.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/pixel_blend.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/back_buffer.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/frame_stats.h"
#include "engine/window/large_blocks.h"
#include "engine/window/scene_turnover.h"
#include "platform/device/device_info.h"

namespace velmora::engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr float SHARE_OF_DESKTOP = 0.9f;
constexpr int SMALLEST_WIDTH = 240;
constexpr int SMALLEST_HEIGHT = 426;
// The longest sleep with a still screen. Updates and tasks that wait on a condition may be watching the clock, so
// they are given a frame this often; a frame that shows nothing new costs a small share of a millisecond.
constexpr double LONGEST_SLEEP_SECONDS = 0.1;
constexpr int PROBE_MILLISECONDS = 5000;

bool HasDisplay() { return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER"); }

void ChooseVideoDriver() {
  // Left to choose, the library would fall back to a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

// What the OpenGL of the context that is current calls itself, or empty when there is none.
std::string CurrentOpenGlName() {
  if (!SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned GL_RENDERER = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = getString ? getString(GL_RENDERER) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : std::string();
}

}  // namespace

// What OpenGL calls itself on this display, asked in a child process, before the game opens its own connection to
// the display, so that the driver it loads never stays in the game's memory. Loading that driver takes a good part of
// the launch, so the child is asked at once and the answer read only when the renderer is chosen.
class Window::OpenGlName {
 public:
  OpenGlName() {
    int ends[2];
    if (pipe(ends) != 0) return;
    child = fork();
    if (child < 0) {
      close(ends[0]);
      close(ends[1]);
      return;
    }
    if (child == 0) {
      close(ends[0]);
      std::string name;
      ChooseVideoDriver();
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window && SDL_GL_CreateContext(window)) name = CurrentOpenGlName();
      }
      if (write(ends[1], name.data(), name.size()) < 0) _exit(1);
      _exit(0);
    }
    close(ends[1]);
    reading = ends[0];
  }
  OpenGlName(const OpenGlName&) = delete;
  OpenGlName& operator=(const OpenGlName&) = delete;
  ~OpenGlName() { Finish(); }

  // Empty when there is none.
  const std::string& Get() {
    Finish();
    return name;
  }

 private:
  void Finish() {
    if (reading < 0) return;
    pollfd ready{reading, POLLIN, 0};
    for (char part[256]; poll(&ready, 1, PROBE_MILLISECONDS) > 0;) {
      const ssize_t count = read(reading, part, sizeof(part));
      if (count <= 0) break;
      name.append(part, static_cast<size_t>(count));
    }
    close(std::exchange(reading, -1));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }

  pid_t child = -1;
  int reading = -1;
  std::string name;
};

namespace {

// The renderer named, by the options or else by SDL_RENDER_DRIVER (which the library reads), or empty.
std::string NamedRenderer(const WindowOptions& options) {
  if (!options.renderer.empty()) return options.renderer;
  const char* named = SDL_getenv("SDL_RENDER_DRIVER");
  return named ? named : "";
}

// Whether the display is this machine's own, where what OpenGL draws with is this machine's.
bool IsDisplayLocal() {
  if (SDL_getenv("WAYLAND_DISPLAY")) return true;
  const char* display = SDL_getenv("DISPLAY");
  return display && (display[0] == ':' || std::string_view(display).starts_with("unix:"));
}

// Whether the machine has a graphics device that an OpenGL could draw on: a direct-rendering node, or the devices of a
// driver of its own.
bool HasGraphicsDevice() {
  std::error_code error;
  const bool hasDirectRendering = !std::filesystem::is_empty("/dev/dri", error) && !error;
  return hasDirectRendering || std::filesystem::exists("/dev/nvidiactl", error);
}

// Whether choosing the renderer needs to know what OpenGL calls itself here.
bool NeedsOpenGlName(const WindowOptions& options) {
  return HasDisplay() && AsksOpenGlItsName(NamedRenderer(options), IsDisplayLocal(), HasGraphicsDevice());
}

// The renderer named, else the one that SDL_RENDER_DRIVER names (the library reads it, and this is empty), else our
// choice. `openGl` is what OpenGL calls itself here, where NeedsOpenGlName asked it. OpenGL refused says so.
std::string ChosenRenderer(const WindowOptions& options, const std::string& openGl) {
  if (!HasDisplay()) return options.renderer;
  const std::string named = NamedRenderer(options);
  const std::string chosen = RendererFor(named, openGl);
  if (!named.empty() && chosen != named) {
    std::cerr << Format(
        "velmora: OpenGL here is {0}, which draws in software: the game draws with its own software renderer "
        "instead, which is quicker and smaller\n",
        openGl.empty() ? "missing" : "'" + openGl + "'");
  }
  // What SDL_RENDER_DRIVER names, the library reads itself.
  return chosen == named && options.renderer.empty() ? "" : chosen;
}

SDL_Renderer* OpenRenderer(SDL_Window* window, const std::string& name) {
  if (!window) return nullptr;
  int index = -1;
  std::string known;
  for (int i = 0; !name.empty() && i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
    if (name == info.name) index = i;
    known += Format("{0}{1}", known.empty() ? "" : ", ", info.name);
  }
  if (!name.empty() && index < 0) {
    throw UnknownRendererError(Format("there is no renderer called '{0}' here (there are: {1})", name, known));
  }
  return SDL_CreateRenderer(window, index, SDL_RENDERER_PRESENTVSYNC);
}

// The loop's sleep ends early when another thread hands the main thread work.
std::atomic<Uint32> wakeEvent = 0;
std::atomic<bool> isWakePending = false;

void PushWakeEvent() {
  if (isWakePending.exchange(true)) return;
  SDL_Event event{};
  event.type = wakeEvent;
  SDL_PushEvent(&event);
}

// A tap, a key, the wheel or the pointer moving: what the player does may move the screen in ways that no clip tells.
bool IsInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_TEXTINPUT:
    case SDL_KEYDOWN:
      return true;
    default:
      return false;
  }
}

// The library's memory is the game's before it opens anything.
std::unique_ptr<Speaker> OpenSpeaker(std::string& whyNot) {
  LargeBlocks::Install();
  return Speaker::Open(whyNot);
}

SDL_Window* OpenWindow(const std::string& title, const WindowOptions& options) {
  int width = options.width;
  int height = options.height;
  if (width <= 0 || height <= 0) {
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float scale = std::min(1.0f, SHARE_OF_DESKTOP * static_cast<float>(desktop.h) / REFERENCE_SIZE.y);
    width = static_cast<int>(REFERENCE_SIZE.x * scale);
    height = static_cast<int>(REFERENCE_SIZE.y * scale);
  }
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

std::string RendererFor(const std::string& glRenderer) {
  std::string name = glRenderer;
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool isSoftware =
      name.empty() || std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "software"},
                                          [&name](const char* word) { return name.find(word) != std::string::npos; });
  return isSoftware ? "software" : "";
}

bool AsksOpenGlItsName(const std::string& named, bool isDisplayLocal, bool hasGraphicsDevice) {
  if (named.rfind("opengl", 0) == 0) return true;
  return named.empty() && (hasGraphicsDevice || !isDisplayLocal);
}

std::string RendererFor(const std::string& named, const std::string& glRenderer) {
  if (named.empty()) return RendererFor(glRenderer);
  return named.rfind("opengl", 0) == 0 && RendererFor(glRenderer) == "software" ? "software" : named;
}

struct Window::Video {
  Video() {
    LargeBlocks::Install();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!HasDisplay()) throw NoDisplayError("DISPLAY is not set");
    ChooseVideoDriver();
    // The software renderer draws into the window's own surface. Presenting that surface through OpenGL would load a
    // whole GL driver, a hundred megabytes when it is itself a software one, to copy one picture a frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError(SDL_GetError());
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Window::Window(const std::string& title, const WindowOptions& options)
    : options(options),
      openGlName(NeedsOpenGlName(options) ? std::make_unique<OpenGlName>() : nullptr),
      video(std::make_unique<Video>()),
      window(OpenWindow(title, options), &SDL_DestroyWindow),
      renderer(nullptr, &SDL_DestroyRenderer) {
  if (wakeEvent == 0) wakeEvent = SDL_RegisterEvents(1);
  SDL_SetWindowMinimumSize(window.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
  OpenSpeakerAside();
  blendTrials = std::async(std::launch::async, [] {
    PixelBlend::MatchesRenderer();
    PixelBlend::FillMatchesRenderer();
  });
}

void Window::OpenSpeakerAside() {
  speakerOpening = std::async(std::launch::async, [] {
    Opened opened;
    opened.speaker = OpenSpeaker(opened.whyNot);
    return opened;
  });
}

bool Window::TakeSpeaker(Engine& engine) {
  if (!speakerOpening.valid()) return false;
  if (speakerOpening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
  Opened opened = speakerOpening.get();
  // Without a device the game plays silent, and says so.
  if (!opened.speaker) VortisanLogger::LogMessage("No sound device (" + opened.whyNot + "): the game plays silent");
  speakerFailure = opened.whyNot;
  engine.GetAudio().OpenDevice(std::move(opened.speaker));
  return false;
}

void Window::ChooseRenderer() {
  if (renderer) return;
  static const std::string none;
  rendererName = ChosenRenderer(options, openGlName ? openGlName->Get() : none);
  openGlName.reset();
  renderer.reset(OpenRenderer(window.get(), rendererName));
  if (!renderer) throw NoDisplayError(SDL_GetError());
  if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer.get(), &info) == 0) {
    rendererName = info.name;
    DeviceInfo::Graphics() = {.deviceType = info.name, .maxTextureSize = info.max_texture_width};
  }
  if (rendererName == "opengl") backBuffer = BackBuffer::Of(window.get());
}

Vector2 Window::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::SetIcon(const Sprite& icon) {
  const std::string svg = icon.Recolored([](const std::string&) { return std::string(); });
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_LoadSVG_RW(stream), &SDL_FreeSurface);
  SDL_RWclose(stream);
  if (picture) SDL_SetWindowIcon(window.get(), picture.get());
}

// The window's loop: it sleeps while nothing is due, then runs a frame, draws it where it changed and presents it.
class Window::Loop {
 public:
  Loop(Window& window, Engine& engine)
      : window(window),
        engine(engine),
        frames(engine.Frames()),
        painter(window.renderer.get()),
        turnover(engine, painter) {
    if (window.backBuffer) painter.DrawOverLastFrame();
    frames.SetWaker(&PushWakeEvent);
    // Frames come in real time here: a scene's building takes its share of one by the clock.
    engine.Scenes().BuildOverFrames(SceneManager::DEFAULT_BUILD_SECONDS, true);
  }
  ~Loop() { frames.SetWaker(nullptr); }
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  double FrameSeconds() const { return 1.0 / std::max(1, engine.targetFrameRate); }
  bool Draws(const Engine& drawn) const { return &engine == &drawn; }
  // The game's clock counts from the first frame that runs, not from the loop's making.
  void Begin() { last = Clock::now(); }

  // While the pacer lets the loop sleep and nothing is due before the next frame, until something is, or an event
  // wakes it.
  void Sleep() {
    // Pictures being made on other cores are taken at the next frame's moment, and a frame held for them is drawn;
    // the sound device, while it opens, at the first frame after.
    if (!pacer.MaySleep() || painter.MakesAhead() || window.speakerOpening.valid()) return;
    const double frameSeconds = FrameSeconds();
    const double spare = frames.SecondsToSpare(LONGEST_SLEEP_SECONDS);
    if (spare <= frameSeconds) return;
    // The time is spared from the start of the last frame.
    const double left = spare - Seconds(Clock::now() - last).count();
    SDL_Event event;
    // Rounded up: a loop that wakes before the time it was given runs a frame for nothing, and another soon after.
    if (SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(std::ceil(left * 1000)))) == 0) return;
    // The time slept passes first, so that what woke the loop is handled in a frame of the usual length.
    const double slept = Seconds(Clock::now() - last).count() - frameSeconds;
    if (slept > 0) {
      frames.Step(slept);
      last += std::chrono::duration_cast<Clock::duration>(Seconds(slept));
    }
    Handle(event);
  }

  // One frame: the events, the step, the scenes that came and went, the picture drawn where it changed and shown.
  void Frame() {
    const auto start = Clock::now();
    if (window.options.frameStats) parts.Begin(start);
    if (window.backBuffer && window.backBuffer->IsResized()) {
      // What the back buffer holds is shown as it stands, the last frame, and the driver takes the new size.
      SDL_RenderPresent(window.renderer.get());
      painter.Invalidate();
    }
    window.FitViewport(engine);
    window.TakeSpeaker(engine);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
    frames.Step(Seconds(start - std::exchange(last, start)).count());
    turnover.AfterStep();
    const DrawList* list =
        (SDL_GetWindowFlags(window.window.get()) & SDL_WINDOW_MINIMIZED) == 0 ? &engine.BuildDrawList() : nullptr;
    parts.Mark(FrameStats::Part::Update);
    const bool drew = list && Draw(*list);
    frames.SetAmbientPaced(pacer.After({.wasPaced = frames.IsAmbientPaced(),
                                        .wasAmbientMoment = frames.IsAmbientMoment(),
                                        .wasKeptAwake = frames.IsKeptAwake(),
                                        .hadInput = std::exchange(hadInput, false),
                                        .drew = drew,
                                        .realTime = frames.RealTime()}));
    if (window.options.frameStats) {
      const auto outcome = drew                          ? FrameStats::Outcome::Drawn
                           : list && painter.IsHolding() ? FrameStats::Outcome::Held
                                                         : FrameStats::Outcome::Idle;
      const auto end = Clock::now();
      stats.Add(FrameStats::FrontScene(list, engine.Scenes().Persistent()), start, end, outcome,
                list ? painter.LateInLastFrame() : 0, &parts.End(end));
    }
    // A little short, so that a display that paces the frames itself is not missed.
    std::this_thread::sleep_until(start + Seconds(0.95 * FrameSeconds()));
  }

  const FrameStats& Stats() const { return stats; }

 private:
  void Handle(const SDL_Event& event) {
    if (event.type == wakeEvent) isWakePending = false;
    // The window was shown again, uncovered or resized, or the renderer lost its pictures: what it showed may be gone.
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_RENDER_DEVICE_RESET) {
      painter.Invalidate();
    }
    hadInput |= IsInput(event);
    window.Handle(event, engine);
  }

  // Whether the frame differed from the last one drawn, and so was drawn and shown.
  bool Draw(const DrawList& list) {
    if (!painter.Prepare(list, engine.GetViewport(), false)) {
      parts.Mark(FrameStats::Part::Painting);
      return false;
    }
    if (painter.KeepsItsPicture()) {
      const std::vector<SDL_Rect> drawnAgain = painter.DrawChanges();
      // What the renderer was handed and has not drawn yet is drawn here, before anything of it is shown.
      SDL_RenderFlush(window.renderer.get());
      parts.Mark(FrameStats::Part::Painting);
      window.Present(drawnAgain);
    } else {
      painter.DrawThroughKept();
      SDL_RenderFlush(window.renderer.get());
      parts.Mark(FrameStats::Part::Painting);
      SDL_RenderPresent(window.renderer.get());
    }
    parts.Mark(FrameStats::Part::Presenting);
    return true;
  }

  // A frame's time by part, behind --frame-stats: off, it reads no clock.
  class PartClock {
   public:
    void Begin(Clock::time_point start) {
      on = true;
      times = {};
      if (hasEnded) times[static_cast<size_t>(FrameStats::Part::Wait)] = Seconds(start - lastEnd).count();
      mark = start;
    }
    // The time since the last mark went to that part.
    void Mark(FrameStats::Part part) {
      if (!on) return;
      const auto now = Clock::now();
      times[static_cast<size_t>(part)] += Seconds(now - std::exchange(mark, now)).count();
    }
    const FrameStats::Parts& End(Clock::time_point end) {
      lastEnd = end;
      hasEnded = true;
      return times;
    }

   private:
    bool on = false;
    bool hasEnded = false;
    Clock::time_point mark;
    Clock::time_point lastEnd;
    FrameStats::Parts times{};
  };

  Window& window;
  Engine& engine;
  FrameLoop& frames;
  Painter painter;
  SceneTurnover turnover;
  FramePacer pacer;
  FrameStats stats;
  PartClock parts;
  bool hadInput = false;
  Clock::time_point last = Clock::now();
};

Window::~Window() = default;

void Window::BeginDrawing(Engine& engine) {
  ChooseRenderer();
  if (loop && !loop->Draws(engine)) loop.reset();
  if (!loop) loop = std::make_unique<Loop>(*this, engine);
}

void Window::EndDrawing() { loop.reset(); }

void Window::Run(Engine& engine) {
  ChooseRenderer();
  // A game started anew in this window opens the device again: the one before went with its engine.
  if (!speakerOpening.valid() && speakerFailure.empty()) OpenSpeakerAside();
  TakeSpeaker(engine);
  BeginDrawing(engine);
  loop->Begin();
  while (!engine.IsQuitRequested()) {
    loop->Sleep();
    loop->Frame();
  }
  if (options.frameStats) {
    std::cout << "Frames with the " << rendererName << " renderer:\n" << loop->Stats().Report() << std::flush;
  }
  loop.reset();
  engine.Quit();
}

void Window::Present(const std::vector<SDL_Rect>& parts) const {
  // The software renderer draws into the window's surface, and OpenGL here into a back buffer that is never swapped:
  // either is shown only where it was drawn again, since the rest of the window already shows it.
  if (backBuffer) return backBuffer->Show(parts);
  // Parts put back as they stood, with no pixel changed: nothing to show.
  if (parts.empty()) return;
  if (SDL_UpdateWindowSurfaceRects(window.get(), parts.data(), static_cast<int>(parts.size())) != 0) {
    SDL_RenderPresent(renderer.get());
  }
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
      return engine.RequestClose();
    case SDL_APP_LOWMEMORY:
      return RunGuarded([&engine] { engine.onLowMemory(); });
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocused(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocused(false);
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.SetPaused(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine.SetPaused(false);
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
