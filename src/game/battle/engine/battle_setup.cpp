/*
 * Keeps the current battle and builds its starting state: the board, the two sides, the list of
 * live heroes, their statuses and their boosts. StartBattle runs these steps in an order where
 * each uses the results of those before it. The remaining methods tell which side a hero belongs
 * to and whether two heroes are enemies, which targeting and turn handling build on.
 */
#include "game/battle/battle.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/runtime/runtime.h"
#include "core/text/format.h"
#include "game/battle/battle_info.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"

namespace velmora {

namespace {

struct CurrentBattle {
  Ref<Battle> gameInstance;
};

}  // namespace

// Creates the battle on first use, and again on the first call after RestartGame.
Ref<Battle> Battle::Instance() {
  Ref<Battle>& instance = Runtime::State<CurrentBattle>().gameInstance;
  if (!instance) instance = MakeRef<Battle>();
  return instance;
}

// Drops only the shared reference; whoever still holds a Ref keeps the old battle alive.
void Battle::RestartGame() { Runtime::State<CurrentBattle>().gameInstance.Reset(); }

void Battle::StartBattle(Ref<BattleInfo> info) {
  battleInfo = std::move(info);
  currAction = 0;
  isSkipping = false;
  nextToAct.Reset();
  turnsBegun.clear();
  actionsQueue.clear();
  statusResultsQueue.clear();
  // Only a record at -1 is set to its beginning. One with an index of 0 or more keeps its place.
  if (const auto& record = battleInfo->data; record && battleInfo->IsScripted() && record->actionsIndex == -1) {
    record->precalcIndex = record->actionsIndex = record->specialEventIndex = 0;
  }

  // The sides are placed on the board, so it comes first. Statuses depend on the hexes and on the
  // list of live heroes, so they follow both.
  CreateBoard();
  CreateSides();
  allLiveHeroes = localPlayer->heroes;
  AddRange(allLiveHeroes, enemyPlayer->heroes);
  RefreshAllPositionStatuses();
  CleanAllDeadHeroes();
  FreezeBoosts();
}

void Battle::CreateBoard() {
  if (battleInfo->data && battleInfo->data->UseCustomBattleMap()) {
    map = MakeRef<BattleHexMap>(*battleInfo->data, battleInfo->battleLevel);
    return;
  }
  // Rewards go on the board only with the last enemy army: while two remain, the map gets an empty
  // set.
  const bool isLastWave = battleInfo->RemainingEnemyArmies().size() == 1;
  map =
      MakeRef<BattleHexMap>(battleInfo->mapConfig, isLastWave ? battleInfo->rewardsToSprinkle : BattleInfo::Rewards());
}

void Battle::CreateSides() {
  for (const auto& player : {battleInfo->localPlayer, battleInfo->enemyPlayer}) {
    for (const Ref<Character>& hero : player->Party()) hero->RefreshBattleActions();
  }
  localPlayer = MakeRef<BattlePlayer>(battleInfo->localPlayer,
                                      Where(battleInfo->LocalPlayerBattleWaveParty(), &Character::IsAlive), true);
  enemyPlayer = MakeRef<BattlePlayer>(battleInfo->enemyPlayer,
                                      Where(battleInfo->EnemyPlayerBattleWaveParty(), &Character::IsAlive), false);
  // Taken before the map's special characters join below, so it holds only the party itself.
  localPlayerStartBattleParty = localPlayer->heroes;

  for (const auto& side : {localPlayer, enemyPlayer}) {
    if (map->MapConfig()) {
      side->SetupPositions(*map);
    } else {
      // Without a map config the places come from the record, which must then be present.
      const BattleData& record = *battleInfo->data;
      side->SetupPositions(*map, side->isLocalPlayer ? record.playerStartPositions : record.enemyStartPositions);
    }
    // The statuses of a hero's place may follow its slot, which it has only now.
    for (const Ref<Character>& hero : side->heroes) hero->RefreshBattleActions();
    // These join after SetupPositions, so they take no formation slot, but early enough for
    // StartBattle to count them among the live heroes.
    for (const auto& hero :
         map->SpecialSpawnedCharacters(side->isLocalPlayer ? BattleSide::Player : BattleSide::Enemy)) {
      hero->SetPlayer(side->player);
      side->heroes.push_back(hero);
    }
  }
}

// A boost that is on as the battle starts lasts through it, and through its replay.
void Battle::FreezeBoosts() {
  // A snapshot: a boost that runs out during the battle doesn't change this flag.
  for (const Ref<Character>& hero : allLiveHeroes) hero->battleBoosted = hero->IsBoosted();
  for (const Heroes* army : {&battleInfo->localPlayerStartingArmyCopy, &battleInfo->enemyPlayerStartingArmyCopy}) {
    for (const Ref<Character>& copy : *army) {
      if (copy->IsBoosted()) {
        copy->Data()->boostEndTime = 0;
      } else {
        copy->ClearBoost();
      }
    }
  }
}

// Asks the sides first, including their dead and departed, and then the starting armies, which
// also cover heroes who aren't in this wave. It must return a reference, so an unknown hero falls
// to the local player with a warning.
BattlePlayer& Battle::GetOwnerForHero(const Character& hero) const {
  if (localPlayer->EverHad(hero)) return *localPlayer;
  if (enemyPlayer->EverHad(hero)) return *enemyPlayer;
  if (Contains(battleInfo->localPlayerStartingArmy, &hero)) return *localPlayer;
  if (Contains(battleInfo->enemyPlayerStartingArmy, &hero)) return *enemyPlayer;
  VortisanLogger::LogWarning(
      Format("No owner for hero {0} {1} - assuming local player", hero.BaseId(), hero.SerialId()));
  return *localPlayer;
}

BattlePlayer& Battle::GetOtherPlayer(const BattlePlayer& currPlayer) const {
  return currPlayer.isLocalPlayer ? *enemyPlayer : *localPlayer;
}

bool Battle::AreHeroesEnemies(const Character* actingHero, const Character* targetHero) const {
  if (!actingHero || !targetHero) return false;
  const auto sideOf = [&](const Character& hero) -> const BattlePlayer* {
    // Has, unlike EverHad, knows only those on the board, so a fallen hero is on neither side
    // here.
    return localPlayer->Has(hero) ? localPlayer.Get() : enemyPlayer->Has(hero) ? enemyPlayer.Get() : nullptr;
  };
  const BattlePlayer* actingSide = sideOf(*actingHero);
  const BattlePlayer* targetSide = sideOf(*targetHero);
  const bool areBothOnBoard = actingSide && targetSide;
  // This effect wins over EveryoneAreEnemies. The hero shares a side with itself, so it counts as
  // its own enemy too.
  if (actingHero->HasActiveEffectOfType(StatModifierTypes::OnlyAlliesAreEnemies))
    return areBothOnBoard && actingSide == targetSide;
  // EveryoneAreEnemies holds even if one of the two is off the board.
  return (areBothOnBoard && actingSide != targetSide) ||
         actingHero->HasActiveEffectOfType(StatModifierTypes::EveryoneAreEnemies);
}

}  // namespace velmora
