#pragma once

#include <optional>
#include <string>
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"

namespace velmora {

class ISceneNavigationService;

// Holds one viewing context for the lifetime of a scene. Every consumer is injected with one of its own.
class ISceneLifeTimeViewingContext {
 public:
  virtual ~ISceneLifeTimeViewingContext() = default;

  virtual void Initialize(std::string sceneName, PlayerViewingContextSource source,
                          const PlayerViewingContext& context) = 0;
  // The context stays until the scene has been unloaded.
  virtual void Dispose() = 0;
};

class SceneLifeTimeViewingContext final : public ISceneLifeTimeViewingContext, public Tracked {
 public:
  void Initialize(std::string sceneName, PlayerViewingContextSource source,
                  const PlayerViewingContext& context) override;
  void Dispose() override;

 private:
  Inject<IPlayerViewingContextManager> contextManager;
  Inject<ISceneNavigationService> navigation;
  std::string heldSceneName;
  std::optional<PlayerViewingContextSource> heldSource;
};

// Gives a home-type scene its viewing context.
class ViewingContextSetter final : public IInitializable, public IDisposable {
 public:
  ViewingContextSetter(std::string sceneName, PlayerViewingContextSource source, ContextHealthBehaviour healthBehaviour)
      : sceneName(std::move(sceneName)), source(source), healthBehaviour(healthBehaviour) {}

  void Initialize() override { holder->Initialize(sceneName, source, {.healthBehaviour = healthBehaviour}); }
  void Dispose() override { holder->Dispose(); }

 private:
  Inject<ISceneLifeTimeViewingContext> holder;
  std::string sceneName;
  PlayerViewingContextSource source;
  ContextHealthBehaviour healthBehaviour;
};

}  // namespace velmora
