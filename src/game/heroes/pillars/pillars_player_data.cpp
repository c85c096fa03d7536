/*
 * Names the saved pillar levels to an archive and gives access to the entries of one class.
 */
#include "game/heroes/pillars/pillars_player_data.h"

#include "core/json/archive.h"
#include "game/heroes/pillars/pillar_of_class.h"

namespace velmora {

void PillarsItemPlayerData::Fields(Archive& a) {
  a("itemId", itemId);
  a("level", level);
}

std::vector<PillarsItemPlayerData>& PillarsPlayerData::GetClassConfig(int32_t classId) {
  // Hands out the stored list itself, so changes made through the reference are changes to the
  // player's data.
  return PillarOfClass(*this, classId);
}

void PillarsPlayerData::Fields(Archive& a) {
  a("faith", faith);
  a("wisdom", wisdom);
  a("valor", valor);
  a("force", force);
}

}  // namespace velmora
