/*
 * Gives chests and orb sacks their display names, links orb areas to factions and lists the fields
 * that are saved.
 */
#include "game/save/chests/player_chest.h"

#include "core/json/archive.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/data_loader.h"
#include "game/rewards/records/chest_orbs_data_object.h"

namespace velmora {

std::string AbstractPlayerChest::ChestDisplayName(ChestFaction faction) {
  using namespace GameConsts::Factions::DisplayNames;
  // Indexed by faction value, so the order must match the enumeration; IronTourney, last in
  // ALL_FACTIONS, shows SUPER_OMEGA. A new faction without a name here would still compile but
  // leave a null pointer.
  constexpr std::array<const char*, ALL_FACTIONS.size()> NAMES = {ALL,        FOREST,      MIDLANDS,     DUVIRIS,
                                                                  BARBARIANS, GOLDEN_VALE, FOREST_ARENA, MIDLAND_PITS,
                                                                  OASIS,      HIVE,        IRON_CITY,    SUPER_OMEGA};
  return NAMES.at(static_cast<size_t>(faction));
}

std::optional<ChestFaction> AbstractPlayerChest::ChestFactionForOrbArea(OrbAreas orbArea) {
  for (const ChestFaction faction : ALL_FACTIONS) {
    // All is passed over so that only a specific faction can match; an area without one gives
    // nullopt.
    if (faction != ChestFaction::All && ToOrbArea(faction) == orbArea) return faction;
  }
  return std::nullopt;
}

void AbstractPlayerChest::Fields(Archive& a) {
  a("type", type);
  a("rarity", rarity);
  a("level", level);
}

bool PlayerChest::IsChestFactionLimited() const { return GameConsts::Chests::IsChestFactionLimited(type); }

std::string PlayerOrbSack::DisplayName() const {
  return DataLoader::GetChestOrbsDataObject().GetOrbSackName(level) + " " + ChestDisplayName(type) + " Orb Sack";
}

}  // namespace velmora
