#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"

namespace velmora {

namespace engine {
class Engine;
}
struct BattleData;
class IBattleOrchestrator;
class IProjectContextSignalBus;
class IRemoteConfigManager;
class ITutorialService;
struct SceneComingSignal;

// A battle's large pictures made ahead (engine/render/foresight.h), while the scene before it stands: its scenery of
// sky, floor and vista, at the size at which the battle's first frame draws it, under the battle's own camera framed
// for its board as the battle will frame it (BoardFraming), where the standing scene's camera would make it at
// another size.
void ForeseeBattle(engine::Engine& engine, const BattleData& data);

// The first battle, said to be coming as the village's night plays before it, is foreseen so: its first frame, under
// the lesson's mask, then finds its scenery made. A stage's battle is foreseen as it begins to load over the stage's
// map, while the loading screen comes in.
class BattleForesight : public IInitializable, public IDisposable, public Tracked {
 public:
  void Initialize() override;
  void Dispose() override;
  // The battle that the player has begun, unless it is the first battle, foreseen already.
  void ForeseeBegun();

 private:
  void OnComing(const SceneComingSignal& signal);

  Inject<engine::Engine> engine;
  Inject<IProjectContextSignalBus> projectBus;
  Inject<ITutorialService> tutorials;
  Inject<IRemoteConfigManager> remoteConfig;
  Inject<IBattleOrchestrator> battles;
};

}  // namespace velmora
