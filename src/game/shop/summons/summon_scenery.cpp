/*
 * Maps a faction to the scenery shown behind its heroes. Only the seasonal faction depends on the
 * game's state; the rest are fixed by the switch.
 */
#include "game/shop/summons/summon_scenery.h"

#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"

namespace velmora {

BattleScenery SummonScenery::ForFaction(CharacterFaction faction, const ISeasonManager* seasons) {
  using enum CharacterFaction;
  switch (faction) {
    case Pirates:
    case MidlandPits:
      return BattleScenery::Ship;
    case Amazonas:
      return BattleScenery::IslandSand;
    case Goblins:
    case Duviris:
      return BattleScenery::GoblinLands;
    case Cannibals:
      return BattleScenery::DesertCannibals;
    case Barbarians:
      return BattleScenery::Desert;
    case Tainted:
      return BattleScenery::Haunted;
    case IronCity:
      return BattleScenery::IronCity;
    case Seasonal: {
      // A null manager is accepted and treated like a time between seasons.
      const Ref<Season> season = seasons ? seasons->CurrentSeason() : nullptr;
      return season ? season->Background() : BattleScenery::Woods;
    }
    case GoldenVale:
      return BattleScenery::Mines;
    case ForestBattlegrounds:
      return BattleScenery::ForestArenaTower;
    case Oasis:
      return BattleScenery::IslandGrass;
    case SanitySprings:
      return BattleScenery::IronTourneyMine;
    // Listed without a default, so that a compiler warning on unhandled enumerators can point out
    // a new faction. The return after the switch also covers values outside the enumeration.
    case ForestDwellers:
    case Skeletons:
    case Hive:
    case Elementals:
    case Corrupted:
      break;
  }
  return BattleScenery::Woods;
}

}  // namespace velmora
