#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "core/di/lifecycle.h"
#include "core/ownership/event.h"

namespace velmora {
class Container;
class FrameLoop;
}  // namespace velmora

namespace velmora::engine {

class Assets;
class Audio;
class ComponentLoop;
class ComponentRegistry;
class DrawList;
class Fonts;
class Foresight;
class Input;
class SceneManager;
class Viewport;

// Owns the scenes and what they need, and runs them on the current runtime's frame loop. It opens no window: a Window
// or a Driver feeds it input, steps the loop and draws it.
class Engine : public Tracked, public IDisposable {
 public:
  Engine(Container& project, const std::filesystem::path& contentFolder);
  ~Engine() override;
  void Dispose() override;

  FrameLoop& Frames() const { return frames; }
  ComponentRegistry& Components() const { return *components; }
  Assets& GetAssets() const { return *assets; }
  Fonts& GetFonts() const { return *fonts; }
  Viewport& GetViewport() const { return *viewport; }
  Audio& GetAudio() const { return *audio; }
  Input& GetInput() const { return *input; }
  ComponentLoop& Loop() const { return *loop; }
  SceneManager& Scenes() const { return *scenes; }
  // Where a scene asks for the pictures of what comes after it to be made while it stands.
  Foresight& GetForesight() const { return *foresight; }

  // Brings layout up to date and lists what is on the screen now.
  const DrawList& BuildDrawList();

  // A window out of focus still plays, and is looked at: only one put out of sight, as a phone's game sent to the
  // background, is paused.
  void SetFocused(bool value);
  bool IsFocused() const { return focused; }
  void SetPaused(bool value);
  bool IsPaused() const { return paused; }
  Event<bool> onFocusChanged;
  Event<bool> onPauseChanged;
  Event<> onLowMemory;

  // Asks whoever steps the loop to end the game after this frame.
  void RequestQuit() { quitRequested = true; }
  // The window's close button: the game's own way out when it has one, else the end after this frame.
  void RequestClose() { closeHandler ? closeHandler() : RequestQuit(); }
  std::function<void()> closeHandler;
  bool IsQuitRequested() const { return quitRequested; }
  // Ends this game after this frame, for whoever steps the loop to start it anew in the same window.
  void RequestRestart() { restartRequested = quitRequested = true; }
  bool IsRestartRequested() const { return restartRequested; }
  // Raises onQuit, once, while the scenes are still there, and then unloads them.
  void Quit();
  Event<> onQuit;

  // Frames a second, at most.
  int targetFrameRate = 60;

 private:
  FrameLoop& frames;
  std::unique_ptr<ComponentRegistry> components;
  std::unique_ptr<Assets> assets;
  std::unique_ptr<Fonts> fonts;
  std::unique_ptr<Viewport> viewport;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Input> input;
  std::unique_ptr<ComponentLoop> loop;
  std::unique_ptr<SceneManager> scenes;
  std::unique_ptr<DrawList> drawList;
  std::unique_ptr<Foresight> foresight;
  bool focused = true;
  bool paused = false;
  bool quitRequested = false;
  bool restartRequested = false;
  bool hasQuit = false;
};

// Makes the engine, and binds it with its ComponentRegistry, Assets, Viewport, Audio, Input and SceneManager.
Engine& InstallEngine(Container& project, const std::filesystem::path& contentFolder);

}  // namespace velmora::engine
