#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "core/math/vector2.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace velmora::engine {

class Engine;
class Painter;
class Sprite;

struct NoDisplayError : std::runtime_error {
  using runtime_error::runtime_error;
};

// The desktop window. The mouse is a finger, Escape the back key, losing focus a pause and closing a quit.
class Window {
 public:
  // Throws NoDisplayError.
  explicit Window(const std::string& title);
  ~Window();

  void SetIcon(const Sprite& icon);
  // Runs frames until the window is closed or the game asks to quit, and then quits the engine.
  void Run(Engine& engine);

 private:
  struct Video;

  void Handle(const SDL_Event& event, Engine& engine) const;
  void HandleKey(const SDL_Event& event, Engine& engine) const;
  void HandleTouch(const SDL_Event& event, Engine& engine) const;
  Vector2 ToScreen(int x, int y, const Engine& engine) const;
  void FitViewport(Engine& engine) const;

  std::unique_ptr<Video> video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
};

}  // namespace velmora::engine
