#pragma once

#include <vector>

#include "screens/maps_view/episode/party/map_party.h"

namespace velmora {

// The story party on the story map, standing at the furthest episode reached and walking on the spot.
class StoryMapParty : public MapParty {
 public:
  using MapParty::MapParty;

  void LoadParty(const std::vector<Ref<Character>>& party, Vector3 position) override;
  OverworldPartyFormation PartyFormation() const override { return OverworldPartyFormation::CampgignHex; }
};

}  // namespace velmora
