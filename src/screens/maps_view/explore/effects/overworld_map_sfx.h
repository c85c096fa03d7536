#pragma once

#include <string>

#include "engine/view.h"

namespace velmora {

// The sounds of the explore map, set in the scene: the fare of a battle lost at a stroke. Nothing plays while sound
// effects are off.
class OverworldMapSFX : public Component {
 public:
  void Bind(Binder& b) override;

  void PlayClip(const std::string& clip);
  const std::string& defeatFare() const { return defeatFareClip; }

 private:
  std::string defeatFareClip;
};

}  // namespace velmora
