/*
 * Builds the battle that the debug settings describe. GetDebugBattleInfo picks one of three
 * builders by battle type, and each returns null after logging when something it needs is not
 * found. A standard battle joins a map tile, a board record and two generated parties; a challenge
 * battle makes an army to fit the challenge's tier; a replay takes its record and tile from a
 * stored file. The debug rules, scenery and rewards are applied to standard battles alone.
 */
#include "game/battle/debug/battle_debug_settings.h"

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/arena/challenges/arena_challenge.h"
#include "game/arena/challenges/arena_challenge_data.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle_info.h"
#include "game/battle/records/battle_data.h"
#include "game/battle/records/battle_loader.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/heroes/character.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"

namespace velmora {

namespace {

constexpr int32_t EMPTY_BOARD_WIDTH = 7;
constexpr int32_t EMPTY_BOARD_HEIGHT = 9;

// Reduces a party to its heroes' data, in party order, which is the form that the battle record
// takes.
std::vector<Ref<CharacterData>> RecordsOf(const BalancePartyDefinition& party) {
  std::vector<Ref<CharacterData>> records;
  for (const Ref<Character>& hero : party.GenerateCharactersForParty()) records.push_back(hero->Data());
  return records;
}

// Every hero fights bare, in its place in the list, with its points spent.
void PrepareHeroes(const Player& player) {
  int32_t position = 0;
  for (const Ref<Character>& hero : player.AllCharacters()) {
    hero->SetPosition(position++);
    // Taking an artifact off changes the hero's equipment, so the loop walks a copy of the map.
    for (const auto& [slot, artifact] : std::map(hero->EquippedArtifacts())) hero->SetArtifactToPosition({}, slot);
    hero->AutoSpendPoints();
  }
}

Ref<BattleInfo> StandardBattle(const BattleDebugSettings& settings, IMapService& mapService) {
  const OverworldLocation& location = settings.debugBattleTileLocation;
  const Ref<OverworldMapData> map = mapService.LoadMapData(location.mapID);
  // The column needs its own check because tiles are stored row by row: with 10 columns, row 0 and
  // column 12 would give index 12, which is row 1, column 2.
  if (!map || location.row < 0 || location.col < 0 || location.row >= map->rows || location.col >= map->cols) {
    VortisanLogger::LogError(Format("There is no tile {0} for the debug battle", location.ToString()));
    return nullptr;
  }
  auto dynamic = MakeRef<OverworldDynamicTileData>(location);
  dynamic->contentLevel = settings.tileLevel;
  const auto tile =
      MakeRef<OverworldTile>(map->tiles.at(location.col + location.row * map->cols), location, true, dynamic);

  Ref<BattleData> record;
  if (settings.battleMapId != 0) {
    const Ref<BattleData> stored = DataLoader::LoadBattleMaps().Find(settings.battleMapId);
    if (!stored) {
      VortisanLogger::LogError(Format("There is no battle map {0}", settings.battleMapId));
      return nullptr;
    }
    // The heroes and the artifact flag are written into the record below, so a deep copy keeps the
    // stored battle map unchanged.
    record = DeepCopy(stored);
  } else {
    record = MakeRef<BattleData>(BattleData::INIT_BATTLE_MAP_ID, BattleScenery::Woods, EMPTY_BOARD_WIDTH,
                                 EMPTY_BOARD_HEIGHT, true);
  }
  // Artifacts may be generated on a stored map only, not on the empty board.
  record->allowGenerateArtifacts = settings.battleMapId != 0;
  record->playerHeroes = RecordsOf(settings.localPlayerDefinition);
  record->enemyHeroes = RecordsOf(settings.enemyPlayerEnemyDefinition);

  auto battle =
      MakeRef<BattleInfo>(record, tile, BattleType::Standard, PlayerOptions::Attacker, PlayerOptions::Defender);
  PrepareHeroes(*battle->localPlayer);
  PrepareHeroes(*battle->enemyPlayer);
  // Called once both sides have their final positions, equipment and spent points, so that the
  // battle takes up the finished parties.
  battle->PlayerPartyChanged();
  if (settings.overrideBattleRules) {
    // The debug rules replace the battle's rules instead of adding to them, so an empty list with
    // the override on leaves the battle without rules.
    battle->activeBattleRules = settings.debugBattleRules;
    VortisanLogger::LogWarning("Using debug battle rules");
  } else if (!settings.debugBattleRules.empty()) {
    VortisanLogger::LogWarning("Not overriding battle rules - checkbox is not pressed");
  }
  if (settings.overrideScenery) battle->scenery = settings.scenery;
  battle->rewardsToSprinkle = settings.rewardsToSprinkle;
  return battle;
}

Ref<BattleInfo> ChallengeBattle(const BattleDebugSettings& settings) {
  Ref<ArenaChallengeData> found;
  for (const Ref<ArenaChallengeData>& data : DataLoader::GetArenaChallengesData().allChallenges) {
    // The first challenge with the id wins if several share it.
    if (data->baseChallengeId == settings.arenaChallengeId) {
      found = data;
      break;
    }
  }
  if (!found) {
    VortisanLogger::LogError(Format("Can't find challenge {0}", settings.arenaChallengeId));
    return nullptr;
  }
  const auto challenge = MakeRef<ArenaChallenge>(found, settings.arenaChallengeTier);
  std::vector<int32_t> heroIds;
  // Heroes that the challenge names come first, then the local party fills the places left: with a
  // party size of 5 and two named heroes, the first three definitions are taken. Named heroes are
  // not cut down to the party size.
  for (const BattleRule& rule : challenge->HeroRules()) heroIds.push_back(rule.characterId);
  for (const CustomBalanceCharacterDefinition& hero : settings.localPlayerDefinition.characterDefinitions) {
    if (static_cast<int32_t>(heroIds.size()) >= challenge->PartySize()) break;
    heroIds.push_back(hero.characterId);
  }
  const int32_t rank = challenge->GetRankForTier();
  // Only the ids come from the local party. The tier sets the rank, the level is the highest for
  // that rank, and ascension is 0, whatever the definitions say.
  const int32_t level = CharacterProgressionConfig::GetRankConfig(rank).MaxLevel();
  const auto player = MakeRef<Player>(AutoBattleSystem::GenerateArmy(heroIds, level, rank, 0), 0, nullptr, nullptr);
  return challenge->CreateBattleInfo(player);
}

Ref<BattleInfo> ReplayBattle(const BattleDebugSettings& settings) {
  auto loaded = BattleLoader::LoadBattle(settings.replayBattleName);
  if (!loaded) {
    VortisanLogger::LogError(
        Format("The battle {0} cannot be replayed: {1}", settings.replayBattleName, loaded.Error()));
    return nullptr;
  }
  auto battle = MakeRef<BattleInfo>(loaded->data, loaded->tile, BattleType::ReplayBattle, PlayerOptions::Attacker,
                                    PlayerOptions::Defender);
  battle->playerBattleChoice = PlayerBattleChoice::ReplayBattle;
  return battle;
}

}  // namespace

Ref<BattleInfo> BattleDebugSetup::GetDebugBattleInfo(const BattleDebugSettings& settings, IMapService& mapService) {
  switch (settings.battleType) {
    case BattleType::Standard:
      return StandardBattle(settings, mapService);
    case BattleType::Challenge:
      return ChallengeBattle(settings);
    case BattleType::ReplayBattle:
      return ReplayBattle(settings);
    // Other battle types give null without a log entry.
    default:
      return nullptr;
  }
}

}  // namespace velmora
