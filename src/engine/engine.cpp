/*
 * Builds the engine's services, ties them to the stages of the frame loop and takes them down
 * again. In a frame, input is dispatched before components update, and audio and the component
 * loop finish at its end. Quit announces the end and then disposes of the scenes.
 */
#include "engine/engine.h"

#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/foresight.h"
#include "engine/render/viewport.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/text/fonts.h"

namespace velmora::engine {

// Members are built in the order the class declares them, and later ones use earlier ones: Fonts
// needs the theme from Assets. Input and SceneManager receive an engine that is still incomplete.
Engine::Engine(Container& project, const std::filesystem::path& contentFolder)
    : frames(FrameLoop::Current()),
      components(std::make_unique<ComponentRegistry>()),
      assets(std::make_unique<Assets>(contentFolder, *components)),
      fonts(std::make_unique<Fonts>(assets->GetTheme())),
      viewport(std::make_unique<Viewport>()),
      audio(std::make_unique<Audio>(*assets)),
      input(std::make_unique<Input>(*this)),
      loop(std::make_unique<ComponentLoop>()),
      scenes(std::make_unique<SceneManager>(*this, project)),
      drawList(std::make_unique<DrawList>()),
      foresight(std::make_unique<Foresight>(*this)) {
  frames.Subscribe(FrameStage::FixedUpdate, *this, [this] { loop->FixedUpdate(); });
  frames.Subscribe(FrameStage::Update, *this, [this] {
    input->Dispatch();
    loop->Update();
  });
  frames.Subscribe(FrameStage::LateUpdate, *this, [this] { loop->LateUpdate(); });
  frames.Subscribe(FrameStage::EndOfFrame, *this, [this] {
    // Audio runs on unscaled time, unlike the components.
    audio->Update(frames.UnscaledDeltaTime());
    loop->EndFrame(frames.DeltaTime());
  });
}

// Defined here because the header only declares the owned types, and deleting them needs their
// full definitions.
Engine::~Engine() = default;

void Engine::Dispose() {
  scenes->UnloadAll();
  loop->EndFrame(0);
}

// Layout comes first, as the list is built from its results. The returned list is reused by the
// next call.
const DrawList& Engine::BuildDrawList() {
  const auto roots = scenes->DrawnRoots();
  for (SceneObject* root : roots) RunGuarded([root] { root->GetScene().UpdateLayout(); });
  drawList->Build(roots, *viewport);
  return *drawList;
}

void Engine::SetFocused(bool value) {
  if (std::exchange(focused, value) == value) return;
  RunGuarded([this] { onFocusChanged(focused); });
}

void Engine::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  RunGuarded([this] { onPauseChanged(paused); });
}

void Engine::Quit() {
  // Marked before the event is raised, so a handler that calls Quit again returns at once.
  if (std::exchange(hasQuit, true)) return;
  RunGuarded([this] { onQuit(); });
  Dispose();
}

Engine& InstallEngine(Container& project, const std::filesystem::path& contentFolder) {
  // The last in order is disposed of first, so scenes end while every service is still there.
  project.Bind<Engine>(contentFolder).Order(std::numeric_limits<int>::max());
  // Resolved right away, because the services bound below exist only once the engine does, which
  // goes on owning them.
  Engine& engine = project.Resolve<Engine>();
  project.BindReference(engine.Components());
  project.BindReference(engine.GetAssets());
  project.BindReference(engine.GetViewport());
  project.BindReference(engine.GetAudio());
  project.BindReference(engine.GetInput());
  project.BindReference(engine.Scenes());
  return engine;
}

}  // namespace velmora::engine
