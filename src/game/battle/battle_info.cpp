/*
 * Sets up a battle from two players and an optional map tile, then tracks its waves, casualties
 * and result. The main constructor looks up the rules, snapshots both parties, picks a stored
 * board and settles the scenery last, since that may come from the board. The waves still to be
 * fought are read from the players on first use and cached until PlayerPartyChanged drops them.
 * Casualties are listed per side and can be taken back for the current wave, while the result and
 * the remaining waves together decide whether another wave follows.
 */
#include "game/battle/battle_info.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "game/arena/challenges/arena_challenge.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/effects/place_battle_rules.h"
#include "game/battle/flow/i_battle_arena.h"
#include "game/data/data_loader.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"
#include "game/progress/saga/player_party_key_provider.h"
#include "game/save/player_data.h"

namespace velmora {

namespace {

BattleInfo::Heroes FirstWave(const BattleInfo::Waves& waves) {
  return waves.empty() ? BattleInfo::Heroes() : waves.front();
}

BattleInfo::Heroes CopyParty(const Ref<Player>& player) {
  return Select(player->Party(), [&](const Ref<Character>& hero) { return hero->Copy(player); });
}

Ref<Player> ChallengeEnemy(const ArenaChallenge& challenge) {
  auto enemy = MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(challenge.EnemyIds(), challenge.EnemyLevel(),
                                                                           challenge.EnemyRank(), 0),
                               true);
  for (const Ref<Character>& hero : enemy->Party()) hero->AutoSpendPoints();
  return enemy;
}

Ref<Player> DebugPlayer(Ref<PlayerData> data, std::string name) {
  auto player = MakeRef<Player>(std::move(data), true);
  player->SetName(std::move(name));
  for (const Ref<Character>& hero : player->Party()) hero->AutoSpendPoints();
  return player;
}

}  // namespace

BattleInfo::BattleInfo(Ref<Player> local, Ref<Player> enemy, Ref<OverworldTile> battleTile,
                       std::optional<BattleScenery> sceneryOverride, BattleMapConfig config,
                       EnvironmentEffectsConfig effectsConfig)
    : localPlayer(std::move(local)),
      enemyPlayer(std::move(enemy)),
      tile(std::move(battleTile)),
      mapConfig(std::move(config)),
      environmentEffectsConfig(effectsConfig),
      partyKey(PlayerPartyKeyProvider::GetStoryKey(EpisodeType::Story, 0)) {
  const OverworldStaticTileData* place = tile ? tile->StaticData().Get() : nullptr;
  activeBattleRules = PlaceBattleRules::Instance().BattleRulesForTile(place);
  PlayerPartyChanged();
  // Must run before the scenery is settled below, which reads the board that this call stores in
  // data.
  ChooseStoredMap();
  if (sceneryOverride) {
    scenery = *sceneryOverride;
  } else {
    // The board's scenery counts only when the tile gives no static data; a place on the map
    // decides for itself, even with a stored board.
    scenery = data && !place ? data->scenery : PlaceBattleRules::Instance().TileToScenery(place);
  }
}

// The challenge is moved only in the body, because the delegated call still reads it for the enemy
// and the scenery.
BattleInfo::BattleInfo(Ref<Player> local, Ref<ArenaChallenge> arenaChallenge, Ref<OverworldTile> battleTile)
    : BattleInfo(std::move(local), ChallengeEnemy(*arenaChallenge), std::move(battleTile), arenaChallenge->Scenery()) {
  battleType = BattleType::Challenge;
  challenge = std::move(arenaChallenge);
  // Replaces the rules that the delegated constructor took from the tile.
  activeBattleRules = PlaceBattleRules::Instance().BattleRulesForScenary(scenery);
  // An id below 1 keeps the board that ChooseStoredMap found. The scenery is already fixed by the
  // challenge, so this board's own has no say.
  if (challenge->BattleMapId() >= 1) data = DataLoader::LoadBattleMaps().Find(challenge->BattleMapId());
}

Ref<BattleInfo> BattleInfo::CreateDebugBattle() {
  return MakeRef<BattleInfo>(DebugPlayer(DataLoader::LoadDebugPlayerData(), "Local Player"),
                             DebugPlayer(DataLoader::LoadDebugEnemyData(), "Enemy Player"));
}

void BattleInfo::ChooseStoredMap() {
  const OverworldLocation location = EnemyOverworldLocation();
  const auto* arena = location.IsInOnlineMap() ? ProjectServicesLocator::TryLocate<IBattleArena>() : nullptr;
  // The first source that applies is final: a configured map, then the arena's board for an online
  // map, then the tile's structure. A configured id that finds nothing does not fall through to
  // the others, and league is set only in the arena's branch.
  if (mapConfig.mapId != 0) {
    data = DataLoader::LoadBattleMaps().Find(mapConfig.mapId);
  } else if (arena) {
    league = arena->GetLeagueForMap(location.mapID);
    data = arena->GetLeagueBattleMap(location.mapID);
  } else if (tile) {
    data = OverworldTile::BattleDataForStructure(tile->TileStructure());
  }
  if (tile) battleLevel = tile->GetContentLevel();
}

const BattleInfo::Waves& BattleInfo::RemainingLocalArmies() const {
  // The optional tells waves not yet read from waves all beaten, so an emptied list stays empty
  // and is not filled from the player again.
  if (!remainingLocalArmies) remainingLocalArmies = localPlayer->WavedParty();
  return *remainingLocalArmies;
}

const BattleInfo::Waves& BattleInfo::RemainingEnemyArmies() const {
  if (!remainingEnemyArmies) remainingEnemyArmies = enemyPlayer->WavedParty();
  return *remainingEnemyArmies;
}

BattleInfo::Waves& BattleInfo::RemainingLocalArmies() {
  // Without as_const the call would choose this same overload and recurse forever. Casting const
  // away is allowed because the cached list is mutable.
  return const_cast<Waves&>(std::as_const(*this).RemainingLocalArmies());
}

BattleInfo::Waves& BattleInfo::RemainingEnemyArmies() {
  return const_cast<Waves&>(std::as_const(*this).RemainingEnemyArmies());
}

BattleInfo::Heroes BattleInfo::LocalPlayerBattleWaveParty() const { return FirstWave(RemainingLocalArmies()); }

BattleInfo::Heroes BattleInfo::EnemyPlayerBattleWaveParty() const { return FirstWave(RemainingEnemyArmies()); }

bool BattleInfo::HasNextWave() const {
  // A victory needs another enemy wave and a defeat another local one. The beaten wave must have
  // left its list by now, or it would count as the next. A retreat or a timeout never leads to
  // another wave.
  return (result == BattleInfoResult::Victory && !RemainingEnemyArmies().empty()) ||
         (result == BattleInfoResult::Defeat && !RemainingLocalArmies().empty());
}

void BattleInfo::PlayerPartyChanged() {
  remainingLocalArmies.reset();
  localPlayerStartingArmy = localPlayer->Party();
  localPlayerStartingArmiesCount = Count(localPlayer->WavedParty());
  localPlayerStartingArmyCopy = CopyParty(localPlayer);

  remainingEnemyArmies.reset();
  enemyPlayerStartingArmy = enemyPlayer->Party();
  enemyPlayerStartingArmiesCount = Count(enemyPlayer->WavedParty());
  enemyPlayerStartingArmyCopy = CopyParty(enemyPlayer);
}

void BattleInfo::ReturnStandInsWounds() const {
  for (const auto& [standIn, hero] : standIns) hero->SetHealth(standIn->CurrHealthLabel(), standIn->CurrHealth());
}

void BattleInfo::AddCasualty(const Ref<Character>& deadCharacter) {
  // Comes before the return below, so heroes outside both starting armies lose their statuses too.
  deadCharacter->activeBattleStatueses.clear();
  const bool isLocal = Contains(localPlayerStartingArmy, deadCharacter);
  if (!isLocal && !Contains(enemyPlayerStartingArmy, deadCharacter)) return;
  Heroes& losses = isLocal ? localPlayerLosses : enemyPlayerLosses;
  // A hero reported twice is listed once and keeps its first place in the order of deaths.
  if (!Contains(losses, deadCharacter)) losses.push_back(deadCharacter);
}

// Works on the front wave of each list, so call it before that wave is removed; afterwards it
// would look for the heroes of the next one. Removing one entry per hero is enough, since
// AddCasualty lists none twice.
void BattleInfo::RemoveCasualtiesForCurrentWave() {
  for (const Ref<Character>& hero : LocalPlayerBattleWaveParty()) RemoveFirst(localPlayerLosses, hero);
  for (const Ref<Character>& hero : EnemyPlayerBattleWaveParty()) RemoveFirst(enemyPlayerLosses, hero);
}

std::vector<BattleRule> BattleInfo::GetActiveRulesForPlayer(const Player& p) const {
  return Where(activeBattleRules, [&](const BattleRule& rule) {
    // Sides are told apart by address, so p must be one of this battle's own players; a copy would
    // get only the rules for both. With isLocalPlayerAttacking false, the local player gets those
    // for Both and Defender.
    return rule.playerOptions == PlayerOptions::Both ||
           (rule.playerOptions == PlayerOptions::Attacker && AttackingPlayer() == &p) ||
           (rule.playerOptions == PlayerOptions::Defender && DefendingPlayer() == &p);
  });
}

OverworldLocation BattleInfo::EnemyOverworldLocation() const {
  return tile ? tile->Location() : OverworldLocation::Zero;
}

BattleInfoResult BattleInfo::DecidedResult() const {
  const auto anyStanding = [](const Player& player) {
    return std::ranges::any_of(player.Party(), [](const Ref<Character>& hero) { return hero && hero->IsAlive(); });
  };
  // The local side is tested first, so two fallen parties make a defeat. Empty places in a party
  // do not count as standing.
  if (!anyStanding(*localPlayer) || result == BattleInfoResult::Defeat) return BattleInfoResult::Defeat;
  if (!anyStanding(*enemyPlayer) || result == BattleInfoResult::Victory) return BattleInfoResult::Victory;
  return BattleInfoResult::NotSet;
}

void BattleInfo::LeaveEarly(BattleInfoResult leftAs) {
  result = leftAs;
  localPlayer->Data().currentEventLocation = OverworldLocation::Zero;
}

}  // namespace velmora
