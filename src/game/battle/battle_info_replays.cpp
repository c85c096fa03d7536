/*
 * Builds battles from stored records and arena messages, and writes a fought battle back into a
 * record. A message becomes a replay with the attacker on the local side if its record can be
 * played, otherwise a summary with the defender there; names, ids and statuses are then handed out
 * by role. Heroes are copied from the records, and their recorded health is set again once the
 * players' statuses are attached. UpdateSummaryResults closes a battle with its stored outcome.
 * Dice come from the server's seed if one was given, else from the game's generator.
 */
#include "game/battle/battle_info.h"

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/battle/board/battle_hex_map.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/battle/effects/place_battle_rules.h"
#include "game/battle/flow/i_battle_arena.h"
#include "game/battle/records/battle_record_check.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/data/statuses/list_statuses_provider.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

using Records = std::vector<Ref<CharacterData>>;

// An army of copies of these heroes. A script's heroes are only kinds and tiers, so they are made afresh and lined up.
Ref<Player> ArmyFrom(const Records& heroes, bool isScript = false) {
  Records copies;
  for (const Ref<CharacterData>& hero : heroes) {
    // The status and position are changed below, so the work is done on a copy and the record
    // keeps its own values.
    const auto copy = MakeRef<CharacterData>(*hero);
    copy->worldStatus = CharacterWorldStatus::Party;
    // Counted before the copy is added, so three heroes get the positions 0, 1 and 2.
    if (isScript) copy->positionIndex = Count(copies);
    copies.push_back(copy);
  }
  return MakeRef<Player>(std::move(copies), isScript);
}

void RestoreRecordedState(Player& army, const Records& heroes, const BattleData& record, PlayerOptions side) {
  // The rules go in before the health, so that the health is set on heroes who already have their
  // effects. The health values are passed in the order of the record.
  for (const Ref<Character>& hero : army.Party()) hero->InjectOverworldBattleRules(record.battleRules, side);
  army.UpdatePartyHP(Select(heroes, [](const Ref<CharacterData>& hero) {
    return hero->Health(GameConsts::Healing::PredefinedLabels::STORY);
  }));
}

Ref<OverworldTile> MineTile(const OverworldLocation& location) {
  return Mine::CreateTileForBattle(*FindLocalPlayer()->GetOrCreatePlayerMine(location));
}

// The match comes from another player's device, like its record.
void GiveGlobalStatuses(Player& army, const std::vector<PotentialStatus>& statuses) {
  army.AddExternalStatusProvider(MakeRef<ListStatusesProvider>(Where(statuses, [](const PotentialStatus& status) {
    // A modifier that sets a status is kept only if this game's data knows that status; modifiers
    // that set none pass as they are.
    return !status.statModifier.DoesSetStatus() ||
           DataLoader::LoadBattleStatusesData().Find(status.statModifier.status);
  })));
}

Records SoundHeroes(const Records& heroes) {
  // A summary is built even when the record as a whole fails its check, so each hero is checked
  // alone. Null and unsound ones are left out, which can make the army smaller than the one in the
  // match.
  return Where(heroes, [](const Ref<CharacterData>& hero) { return hero && CheckRecordedHero(*hero); });
}

bool CanReplay(const ArenaMessage& message) {
  const Ref<BattleData>& record = message.match->battleData;
  // A missing or uninitialised record, or one of an engine that cannot be played, is turned down
  // without a warning; only a failed check below is logged.
  if (!record || !record->WasInit() || !IsEngineVersionPlayable(*record)) return false;
  Expected<> checked = CheckBattleRecord(*record);
  // The location is looked up only once the record has passed, which also keeps the first error
  // for the log. Replay needs this mine to make its tile.
  if (checked && !DataLoader::GetMineStaticDataForLocation(record->tileLocation))
    checked = Unexpected{"There is no mine where it was fought"};
  if (!checked) VortisanLogger::LogWarning("The record of a match cannot be replayed: " + checked.Error());
  return checked.HasValue();
}

// The attacker takes the local side, as when the battle was fought.
Ref<BattleInfo> Replay(const ArenaMatch& match) {
  // Playback indices are reset on a copy, so the match in the message stays as it was.
  const auto record = MakeRef<BattleData>(*match.battleData);
  record->actionsIndex = record->validatedActionsIndex = -1;
  auto info = MakeRef<BattleInfo>(record, MineTile(record->tileLocation), BattleType::ReplayBattle);
  info->battleContext = "Replay";
  info->battleLevel = record->tileLevel;
  info->localPlayerEndHP = match.attackerEndHP;
  info->enemyPlayerEndHP = match.defenderEndHP;
  return info;
}

// The defender, who is the user, takes the local side.
Ref<BattleInfo> Summary(const ArenaMatch& match, const OverworldLocation& location) {
  auto info = MakeRef<BattleInfo>(ArmyFrom(SoundHeroes(match.defenderStartChars)),
                                  ArmyFrom(SoundHeroes(match.attackerStartChars)), MineTile(location));
  info->battleType = BattleType::SummaryBattle;
  // The end healths swap sides together with the armies: the defender's go to the local player
  // here, the attacker's in a replay.
  info->localPlayerEndHP = match.defenderEndHP;
  info->enemyPlayerEndHP = match.attackerEndHP;
  // Set after construction, so this board's scenery does not replace the one that the constructor
  // chose from the mine.
  info->data = MakeRef<BattleData>(BattleData::INIT_BATTLE_MAP_ID, BattleScenery::Woods, BattleHexMap::MAP_WIDTH,
                                   BattleHexMap::MAP_HEIGHT);
  return info;
}

}  // namespace

// The record must not be null and is moved only in the body, since the delegated call reads its
// heroes and scenery. Passing the scenery as an override makes the record's win over the tile's.
BattleInfo::BattleInfo(Ref<BattleData> record, Ref<OverworldTile> battleTile, BattleType type,
                       PlayerOptions localPlayerState, PlayerOptions enemyPlayerState)
    : BattleInfo(ArmyFrom(record->playerHeroes, type == BattleType::Tutorial),
                 ArmyFrom(record->enemyHeroes, type == BattleType::Tutorial), std::move(battleTile), record->scenery) {
  // Replaces whatever board ChooseStoredMap picked for the tile.
  data = std::move(record);
  battleType = type;
  if (type != BattleType::Tutorial) {
    RestoreRecordedState(*localPlayer, data->playerHeroes, *data, localPlayerState);
    RestoreRecordedState(*enemyPlayer, data->enemyHeroes, *data, enemyPlayerState);
    return;
  }
  for (const auto& army : {localPlayer, enemyPlayer}) {
    for (const Ref<Character>& hero : army->Party()) hero->AutoSpendPoints();
  }
  // The delegated constructor took its snapshot before the points were spent; taking the parties
  // anew puts the spent points into the starting copies.
  PlayerPartyChanged();
}

Ref<BattleInfo> BattleInfo::BattleInfoFromMessage(const Ref<ArenaMessage>& message) {
  const ArenaMatch& match = *message->match;
  const bool isReplay = CanReplay(*message);
  const Ref<BattleInfo> info = isReplay ? Replay(match) : Summary(match, message->overworldLocation);

  Player& attacker = isReplay ? *info->localPlayer : *info->enemyPlayer;
  attacker.userId = match.attackerId;
  attacker.SetName(ProjectServicesLocator::Locate<IBattleArena>().GetPlayerName(match.attackerId));
  GiveGlobalStatuses(attacker, match.attackerGlobalStatuses);

  Player& defender = isReplay ? *info->enemyPlayer : *info->localPlayer;
  defender.userId = ProjectServicesLocator::Locate<IGameFlow>().UserId();
  defender.SetName(FindLocalPlayer()->Name());
  GiveGlobalStatuses(defender, match.defenderGlobalStatuses);

  if (isReplay) {
    // The statuses may have raised the maximum that the recorded health was cut down to.
    RestoreRecordedState(attacker, info->data->playerHeroes, *info->data, PlayerOptions::Attacker);
    RestoreRecordedState(defender, info->data->enemyHeroes, *info->data, PlayerOptions::Defender);
  }
  info->originMessage = message;
  info->didDefenderWinSummaryMatch = match.DidDefenderWin();
  info->isLocalPlayerAttacking = false;
  return info;
}

Ref<BattleInfo> BattleInfo::ReplayOfRecord(const BattleData& record,
                                           const std::vector<PotentialStatus>& attackerStatuses,
                                           const std::vector<PotentialStatus>& defenderStatuses) {
  const auto copy = MakeRef<BattleData>(record);
  copy->actionsIndex = copy->validatedActionsIndex = -1;
  // Without a tile there is no level to read, so battleLevel is filled in from the record below.
  auto info = MakeRef<BattleInfo>(copy, nullptr, BattleType::ReplayBattle);
  info->battleContext = "Replay";
  info->battleLevel = record.tileLevel;
  GiveGlobalStatuses(*info->localPlayer, attackerStatuses);
  GiveGlobalStatuses(*info->enemyPlayer, defenderStatuses);
  // The constructor has restored the health once, but before the statuses were there. With a
  // recorded health of 120 and a maximum of 100, the hero was cut to 100; once a status lifts the
  // maximum to 130, this second pass brings back the 120.
  RestoreRecordedState(*info->localPlayer, copy->playerHeroes, *copy, PlayerOptions::Attacker);
  RestoreRecordedState(*info->enemyPlayer, copy->enemyHeroes, *copy, PlayerOptions::Defender);
  return info;
}

void BattleInfo::UpdateSummaryResults() {
  // The local side is the attacker in a replay and the defender in a summary. If the defender won,
  // a replay compares true with true and the local side loses; a summary compares true with false
  // and it wins.
  const bool didLocalSideLose = didDefenderWinSummaryMatch == (battleType == BattleType::ReplayBattle);
  if (didLocalSideLose) {
    localPlayerLosses = localPlayerStartingArmy;
  } else {
    enemyPlayerLosses = enemyPlayerStartingArmy;
  }
  localPlayer->UpdatePartyHP(localPlayerEndHP);
  enemyPlayer->UpdatePartyHP(enemyPlayerEndHP);
  // Empty lists rather than a reset, which would make the next read take the waves from the
  // players again. HasNextWave is therefore false.
  remainingLocalArmies = remainingEnemyArmies = Waves();
  result = didLocalSideLose ? BattleInfoResult::Defeat : BattleInfoResult::Victory;
}

void BattleInfo::RollServerDice(int64_t seed) {
  serverDiceSeed = seed;
  // A second call starts the sequence over from the new seed.
  serverDice.emplace(seed);
}

Random& BattleInfo::Dice() { return serverDice ? *serverDice : GameRandom::GetRandom(); }

Ref<BattleData> BattleInfo::GetReplayData() const {
  if (recordedActions.empty()) return {};
  // Only a fixed board of the standard size can be recorded; data is tested first, as a battle may
  // have none.
  if (!data || !data->UseCustomBattleMap() || data->mapWidth != BattleHexMap::MAP_WIDTH ||
      data->mapHeight != BattleHexMap::MAP_HEIGHT) {
    VortisanLogger::LogWarning("Random maps aren't currently supported");
    return {};
  }
  // Takes the battle's scenery, which can differ from the stored board's when the tile or an
  // override decided it.
  auto record = MakeRef<BattleData>(0, scenery, data->mapWidth, data->mapHeight);
  record->engineVersion = GameConsts::Battle::General::BATTLE_ENGINE_VERSION;
  record->playerStartPositions = data->playerStartPositions;
  record->enemyStartPositions = data->enemyStartPositions;
  record->specialHexes = data->specialHexes;
  // The copies from before the fight are used, because the starting heroes themselves carry its
  // wounds.
  record->playerHeroes = Character::ToCharacterData(localPlayerStartingArmyCopy);
  record->enemyHeroes = Character::ToCharacterData(enemyPlayerStartingArmyCopy);
  record->actions = recordedActions;
  record->actionRandomResults = recordedActionResults;
  if (tile) {
    record->tileLocation = tile->Location();
    record->tileLevel = tile->GetContentLevel();
    record->battleRules = PlaceBattleRules::Instance().BattleRulesForTile(tile->StaticData().Get());
  }
  return record;
}

}  // namespace velmora
