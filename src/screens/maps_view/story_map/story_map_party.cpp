/*
 * Lets the base load the party, then turns its move animation on.
 */
#include "screens/maps_view/story_map/story_map_party.h"

namespace velmora {

void StoryMapParty::LoadParty(const std::vector<Ref<Character>>& party, Vector3 position) {
  MapParty::LoadParty(party, position);
  SetMoveAnimation(true);
}

}  // namespace velmora
