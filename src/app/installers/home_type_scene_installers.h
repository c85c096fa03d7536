#pragma once

#include "engine/scene/scene.h"

namespace velmora {

// Each stands in its scene's content and fills that scene's container when it loads.

class HomeSceneInstaller : public engine::SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

class KingdomSceneInstaller : public engine::SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

class GuildSceneInstaller : public engine::SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

class ArenaSceneInstaller : public engine::SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

// The developers' test bench presents what the home-type scenes present.
class TestSceneInstaller : public engine::SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

// The intro's village scene needs nothing beyond the project's services.
class IntroVillageAttackInstaller : public engine::SceneInstaller {
 public:
  void InstallBindings(Container& /*container*/) override {}
};

}  // namespace velmora
