/*
 * Maps a chest's faction to the area of its orbs. The switch is spelled out because neither names
 * nor numbers line up: Forest is 1 and gives RudodororTavern, which is 0, while Oasis is 8 and
 * gives the Oasis of value 11.
 */
#include "game/data/enums/chest_faction.h"

#include "game/data/enums/unhandled_value.h"

namespace velmora {

OrbAreas ToOrbArea(ChestFaction faction) {
  switch (faction) {
    case ChestFaction::Forest:
      return OrbAreas::RudodororTavern;
    case ChestFaction::Midlands:
      return OrbAreas::MidlandTavern;
    case ChestFaction::Duviris:
      return OrbAreas::GoldRock;
    case ChestFaction::Barbarians:
      return OrbAreas::DesertPlains;
    case ChestFaction::GoldenVale:
      return OrbAreas::GoldenVale;
    case ChestFaction::ForestArena:
      return OrbAreas::ForestArena;
    case ChestFaction::MidlandPits:
      return OrbAreas::MidlandPits;
    case ChestFaction::Oasis:
      return OrbAreas::Oasis;
    case ChestFaction::Hive:
      return OrbAreas::Hive;
    case ChestFaction::IronCity:
      return OrbAreas::IronCity;
    case ChestFaction::IronTourney:
      return OrbAreas::IronTourney;
    // Named without a result so that the switch covers each enumerator; it leaves the switch and
    // meets the same throw as a value outside the enumeration.
    case ChestFaction::All:
      break;
  }
  ThrowUnhandledValue("faction", faction);
}

}  // namespace velmora
