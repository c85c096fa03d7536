#include "screens/maps_view/explore/effects/overworld_map_sfx.h"

#include "engine/audio/audio.h"

namespace velmora {

void OverworldMapSFX::Bind(Binder& b) {
  Component::Bind(b);
  b.Optional("defeatFare", defeatFareClip);
}

void OverworldMapSFX::PlayClip(const std::string& clip) {
  if (!clip.empty()) GetAudio().PlayEffect(clip);
}

}  // namespace velmora
