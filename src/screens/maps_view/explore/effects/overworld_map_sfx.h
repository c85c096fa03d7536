#pragma once

#include <string>

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class ISceneContextSignalBus;
struct StageStateLoadedSignal;

// The sounds of the explore map, set in the scene: the ambience that plays round while the map is shown, a call as
// each new goal of the stage is set, and the fare of a battle lost at a stroke. Nothing plays while sound effects are
// off.
class OverworldMapSFX : public Component {
 public:
  // The ambience is quieter than what happens on the map.
  static constexpr float AMBIENCE_VOLUME = 0.6f;

  void Bind(Binder& b) override;

  void PlayClip(const std::string& clip);
  const std::string& defeatFare() const { return defeatFareClip; }
  const std::string& questStart() const { return questStartClip; }

 protected:
  void OnEnabled() override;
  void OnStarted() override;

 private:
  Task<> PlayAmbience();
  void OnStageStateLoaded(const StageStateLoadedSignal& signal);

  Inject<ISceneContextSignalBus> signalBus;
  std::string overworldAmbience;
  std::string defeatFareClip;
  std::string questStartClip;
};

}  // namespace velmora
