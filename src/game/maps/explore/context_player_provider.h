#pragma once

#include "core/di/inject.h"
#include "core/ownership/ref.h"

namespace velmora {

class ILocalPlayerProvider;
class Player;
struct ExploreSceneMessage;

// The player that a scene works on: the exploring party in the explore scene, and the local player everywhere else.
class IContextPlayerProvider {
 public:
  virtual ~IContextPlayerProvider() = default;

  virtual Ref<Player> ContextPlayer() const = 0;
};

class ContextPlayerProviderLocalPlayerImpl final : public IContextPlayerProvider {
 public:
  Ref<Player> ContextPlayer() const override;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

class ExploreSceneContextPlayerProvider final : public IContextPlayerProvider {
 public:
  Ref<Player> ContextPlayer() const override;

 private:
  Inject<ExploreSceneMessage> exploreSceneMessage;
};

}  // namespace velmora
