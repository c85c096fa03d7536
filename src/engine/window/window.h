#pragma once

#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/math/vector2.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace velmora::engine {

class BackBuffer;
class Engine;
class Painter;
class Speaker;
class Sprite;

struct NoDisplayError : std::runtime_error {
  using runtime_error::runtime_error;
};

// A renderer was asked for by a name that this machine's library does not know: a bad option, as the command line's.
struct UnknownRendererError : std::invalid_argument {
  using invalid_argument::invalid_argument;
};

struct WindowOptions {
  // A renderer by the library's name for it ("software", "opengl", ...); empty to choose one.
  std::string renderer;
  // Prints each scene's frame times on quitting.
  bool frameStats = false;
  // The window's first size in pixels; 0 to fit it to the desktop.
  int width = 0;
  int height = 0;
};

// The renderer to draw with when none is named: where the only OpenGL is a software one, drawing through it costs
// many cores and a hundred megabytes for what the software renderer does with one, so that is chosen instead. The
// name is "software", or empty to let the library take its first (an accelerated one). `glRenderer` is what OpenGL
// calls itself here, empty when it cannot be had.
std::string RendererFor(const std::string& glRenderer);
// The same where `named` is the renderer asked for ("opengl", "software"...; empty for none): OpenGL asked for where it
// is a software one, or where there is none, is refused for the software renderer too, which draws the game's frames
// in less of a core and without the software driver's memory. The name to open, or empty to let the library choose.
std::string RendererFor(const std::string& named, const std::string& glRenderer);
// Whether the renderer's choice must ask what OpenGL calls itself here, which loads its driver, a good part of the
// launch. Asked for by name, it is asked, so that a refusal names it. Else a local display with no graphics device has
// only a software OpenGL, if any, and the software renderer is chosen without asking.
bool AsksOpenGlItsName(const std::string& named, bool isDisplayLocal, bool hasGraphicsDevice);

// The desktop window. The mouse is a finger, Escape the back key, losing focus a pause and closing a quit. A frame
// that shows nothing new is neither drawn nor presented, and while the screen is still the loop sleeps until input,
// a timer or a task wants it.
class Window {
 public:
  // Throws NoDisplayError.
  explicit Window(const std::string& title, const WindowOptions& options = {});
  ~Window();

  void SetIcon(const Sprite& icon);
  // In pixels, as its renderer draws it.
  Vector2 PixelSize() const;
  // Chooses the renderer and opens it, once; Run does so if nobody has. OpenGL's name, which the choice needs, is
  // asked as the window opens and takes a good part of the launch to come: whatever is made before this is made
  // while it comes. The device's graphics are known from here on.
  void ChooseRenderer();
  // Begins to draw the engine's frames, once, choosing the renderer first: from here on its painter makes what the
  // scenes foresee (engine/render/foresight.h), so that a game's start can have its first scene's pictures made
  // while it starts. Run does so if nobody has.
  void BeginDrawing(Engine& engine);
  // Stops drawing the engine's frames, where it began: the drawing holds the engine, and must end before it goes.
  // Run ends it itself.
  void EndDrawing();
  // Runs frames until the window is closed or the game asks to quit, and then quits the engine.
  void Run(Engine& engine);

 private:
  struct Video;
  class OpenGlName;
  class Loop;

  void Handle(const SDL_Event& event, Engine& engine) const;
  void HandleKey(const SDL_Event& event, Engine& engine) const;
  void HandleTouch(const SDL_Event& event, Engine& engine) const;
  Vector2 ToScreen(int x, int y, const Engine& engine) const;
  void FitViewport(Engine& engine) const;
  // Shows what was drawn again over the last frame, and flushed, the parts of the window given.
  void Present(const std::vector<SDL_Rect>& parts) const;

  WindowOptions options;
  std::unique_ptr<OpenGlName> openGlName;
  // Why no sound device opened; empty while one did.
  std::string speakerFailure;
  std::string rendererName;
  std::unique_ptr<Video> video;
  // The sound device takes a tenth of a second to open, which the window's first pictures do not wait for: it opens
  // on a thread of its own from the window's start, and is handed to the engine's audio at the first frame after,
  // which plays its music from then on. Joined before the video goes.
  struct Opened {
    std::unique_ptr<Speaker> speaker;
    std::string whyNot;
  };
  std::future<Opened> speakerOpening;
  void OpenSpeakerAside();
  // The software painter tries its blending against the renderer's once, as the first one is made, in a good part of
  // the launch: it is tried on a thread of its own from the window's start, while the services are made.
  std::future<void> blendTrials;
  // Hands the speaker to the engine's audio once it has opened; true while it is still opening.
  bool TakeSpeaker(Engine& engine);
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  // With OpenGL, where the window keeps its last frame and shows parts of it.
  std::unique_ptr<BackBuffer> backBuffer;
  // From BeginDrawing until the engine quits.
  std::unique_ptr<Loop> loop;
};

}  // namespace velmora::engine
