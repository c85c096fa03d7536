/*
 * Holds a stage's definition, adapts it to the player's progress and difficulty, and answers
 * questions about its enemies and rewards. The adapting methods edit the states, spawns and rules
 * in place, so their order matters: what one removes or rewrites, the next no longer sees. Values
 * for difficulties above Normal come from a mutator and are cached. The enemy preview works in two
 * steps: GetStrongestEnemies builds a sorted list, and GetStrongestEnemyPartyPower adds up its
 * front.
 */
#include "game/data/stages/stage_data.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/guid.h"
#include "game/battle/board/battle_map_config.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/consts/stage_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/stage_rewards.h"

namespace velmora {

namespace {

constexpr char EXIT_STATE_SPRITE[] = "icons/symbols/return";

// An id of 0 or less means no hero and gives an empty reference.
Ref<Character> HeroAtFirstLevel(int32_t baseId) { return baseId > 0 ? MakeRef<Character>(baseId, 1) : nullptr; }

template <typename T>
void Prepend(std::vector<T>& list, const std::vector<T>& items) {
  // Keeps the order of the inserted items: [a, b] put before [c] gives [a, b, c].
  list.insert(list.begin(), items.begin(), items.end());
}

// Gives the id of the hero that a spawn offers for recruiting, or nothing. It goes by the first
// character alone, and reads that one only after the checks for tile data and characters have
// passed.
std::optional<int32_t> RecruitOf(const OverworldTileSpawnInfo& spawn) {
  if (spawn.type != SpawnTileType::NPC || !spawn.dynamicTileData || !spawn.dynamicTileData->HasCharacters())
    return std::nullopt;
  const CharacterData& first = *spawn.dynamicTileData->characters.front();
  return first.intent == CharacterIntent::Recruit ? std::optional(first.baseId) : std::nullopt;
}

// Needs a spawn that has dynamicTileData; ReplaceRecruitsWithOrbs makes sure of that by calling
// RecruitOf first. The tile data and the fixed reward share the same reward object.
void TurnIntoFixedReward(OverworldTileSpawnInfo& spawn, const Ref<PlayerReward>& reward) {
  spawn.dynamicTileData->reward = reward;
  // With the characters gone and the type changed, RecruitOf no longer recognises this spawn.
  spawn.dynamicTileData->characters.clear();
  spawn.type = SpawnTileType::Reward;
  spawn.rewardType = TileRewardType::Fixed;
  spawn.fixedReward = MakeRef<RewardProbability>(reward, 1, 0);
}

// Returns whether there were any.
bool ReplaceRecruitConditions(StageState& state) {
  bool replaced = false;
  for (OverworldVictoryCondition& condition : state.victoryConditions) {
    if (condition.type != StageConditionType::RecruitHero) continue;
    // Only the type changes; the rest of the condition stays as it was.
    condition.type = StageConditionType::CollectObject;
    replaced = true;
  }
  return replaced;
}

}  // namespace

// Rewards and probabilities start as empty objects, not null, because the getters for higher
// difficulties dereference them.
StageData::StageData()
    : stageID(NewGuid()),
      stageRewards(MakeRef<StageRewards>()),
      spawnProbabilities(MakeRef<EnemySpawnProbabilities>()) {}

// For a stage that is built in code. The type is CampaignStage whatever typedStageData is; a
// typedStageData that isn't null still wins, because CurrentTypedStageData returns it before
// looking at the type.
StageData::StageData(int32_t mapId, Ref<ITypedStageData> typedStageData, Ref<StageRewards> stageRewards,
                     Ref<EnemySpawnProbabilities> enemySpawnProbabilities, std::vector<Ref<StageState>> stageStates,
                     std::vector<BattleRule> startRules, OverworldLocation startLocation,
                     OverworldLocation exitLocation, std::string backgroundMusicClipReference, bool isShroudEnabled)
    : stageID(NewGuid()),
      mapId(mapId),
      stageRewards(std::move(stageRewards)),
      spawnProbabilities(std::move(enemySpawnProbabilities)),
      startLocation(startLocation),
      exitLocation(exitLocation),
      stageStates(std::move(stageStates)),
      startRules(std::move(startRules)),
      type(StageType::CampaignStage),
      backgroundMusicClipReference(std::move(backgroundMusicClipReference)),
      isShroudEnabled(isShroudEnabled),
      currentTypedStageData(std::move(typedStageData)) {}

// Built on the first call and then reused, so the type and the hero ids must be set before that; a
// later change to them doesn't rebuild it.
Ref<ITypedStageData> StageData::CurrentTypedStageData() const {
  if (currentTypedStageData) return currentTypedStageData;
  if (type == StageType::BossStage) {
    currentTypedStageData = MakeRef<BossStageData>(HeroAtFirstLevel(bossCharacterId));
  } else if (type == StageType::HeroStage) {
    currentTypedStageData = MakeRef<HeroStageData>(HeroAtFirstLevel(recruitCharacterId));
  } else {
    currentTypedStageData = MakeRef<RegularStageData>();
  }
  return currentTypedStageData;
}

// Normal returns the stage's own object, so changing the result changes the stage. For another
// difficulty the mutator derives a set from the Normal one on the first call, and later calls
// return that set whichever mutator they pass.
Ref<EnemySpawnProbabilities> StageData::GetEnemySpawnProbabilitiesForDifficulty(
    SagaDifficulty difficulty, const IStageDataMutator& mutator) const {
  if (difficulty == SagaDifficulty::Normal) return spawnProbabilities;
  Ref<EnemySpawnProbabilities>& cached = enemySpawnProbabilitiesForDifficultyCache[difficulty];
  if (!cached) cached = mutator.GetEnemySpawnProbabilities(*spawnProbabilities, difficulty);
  return cached;
}

// Works like the enemy probabilities above, with a cache of its own.
Ref<StageRewards> StageData::GetStageRewardsForDifficulty(SagaDifficulty difficulty,
                                                          const IStageDataMutator& mutator) const {
  if (difficulty == SagaDifficulty::Normal) return stageRewards;
  Ref<StageRewards>& cached = stageRewardsForDifficultyCache[difficulty];
  if (!cached) cached = mutator.GetStageRewards(*stageRewards, difficulty);
  return cached;
}

// The qualified name is needed: inside the class, DeepCopy alone would find this member and not
// the free function.
Ref<StageData> StageData::DeepCopy() const { return MakeRef<StageData>(velmora::DeepCopy(*this)); }

// Drops the states meant for the other kind of visit: a completed stage loses its FirstTimeOnly
// states, an uncompleted one its NotFirstTime states. Those with any other availability stay.
void StageData::RemoveInvalidStates(bool didComplete) {
  const auto invalid = didComplete ? StageStateAvailability::FirstTimeOnly : StageStateAvailability::NotFirstTime;
  std::erase_if(stageStates, [&](const Ref<StageState>& state) { return state->availability == invalid; });
}

// Either reason is enough to drop a rule. On a completed stage at Normal, first-time rules go and
// Normal-only rules stay; on an uncompleted stage at a higher difficulty it is the other way
// round.
void StageData::FilterIrrelevantBattleRules(bool didComplete, SagaDifficulty difficulty) {
  std::erase_if(startRules, [&](const BattleRule& rule) {
    return (didComplete && rule.isFirstTimeRequirement) ||
           (difficulty != SagaDifficulty::Normal && rule.isNormalDifficultyRequirement);
  });
}

// Copies the start rules as they are now, so FilterIrrelevantBattleRules has to run before it. The
// rules are appended, so a second call would give each battle the same ones again.
void StageData::ApplyBattleRulesToAllStageBattles() {
  for (const Ref<OverworldTileSpawnInfo>& battle : GetAllPotentialBattles()) {
    for (const BattleRule& rule : startRules) {
      // Party rules and rules marked as stage-only apply to the stage as a whole and are not
      // passed down to its battles.
      if (!rule.isStageOnlyRequirement && rule.type != BattleRuleType::Party) battle->battleRules.push_back(rule);
    }
  }
}

// Turns recruitable heroes into fixed rewards of their orbs and rewrites the matching victory
// conditions, so that the stage can still be won once there is nobody to recruit.
void StageData::ReplaceRecruitsWithOrbs(SagaDifficulty difficulty, const IStageDataMutator& mutator) {
  // Lives outside the loop over the states because the condition may stand in a later state than
  // the hero does. If several heroes were replaced, the latest one names the objective.
  std::optional<int32_t> lastRecruit;
  for (const Ref<StageState>& state : stageStates) {
    for (const Ref<OverworldTileSpawnInfo>& spawn : state->spawnInfos) {
      const std::optional<int32_t> recruit = RecruitOf(*spawn);
      if (!recruit) continue;
      TurnIntoFixedReward(*spawn,
                          PlayerReward::PlayerRewardEvoItems(*recruit, mutator.GetOrbPerRecruitedHero(difficulty)));
      lastRecruit = recruit;
    }
    // A state without a recruit condition keeps its description, even if one of its spawns was
    // replaced.
    if (!ReplaceRecruitConditions(*state)) continue;
    if (lastRecruit) {
      state->shortDescription = GameConsts::StageString::CollectHeroOrbsDesc(
          DataLoader::GetCharactersBaseDataByID(*lastRecruit)->displayName);
    } else {
      VortisanLogger::LogReportedError("Found a with recruit VC but no hero to recruit on stage " + stageID);
    }
  }
}

// Adds a last state that asks the player to reach the exit. It goes to the end of the list, so
// states that should come before it must already be there.
void StageData::AddExitVictoryCondition(bool isExitSpecial) {
  auto exit = MakeRef<StageState>(GameConsts::StageString::EXIT_STAGE_LABEL,
                                  GameConsts::StageString::EXIT_STAGE_DESCRIPTION, EXIT_STATE_SPRITE);
  exit->victoryConditions.emplace_back(
      exitLocation, isExitSpecial ? StageConditionType::SpecialCondition : StageConditionType::VisitTile);
  stageStates.push_back(exit);
}

// Merges each setup state into the state after it and then removes the setup states. Going forward
// carries chains along: with setup A, setup B and normal C, B first takes A's spawns, then C takes
// both, in the order A, B, C.
void StageData::ApplySetupStates() {
  const auto isSetup = [](const Ref<StageState>& state) { return state->stateType == StageStateType::Setup; };
  for (size_t index = 1; index < stageStates.size(); ++index) {
    const Ref<StageState>& before = stageStates[index - 1];
    if (!isSetup(before)) continue;
    Prepend(stageStates[index]->spawnInfos, before->spawnInfos);
    Prepend(stageStates[index]->tileRequirements, before->tileRequirements);
  }
  // Removed only after the loop, which relies on each state's neighbour still being in place.
  std::erase_if(stageStates, isSetup);
}

// Fills the caller's list with enemies of this stage, built at the level, rank and ascension of
// the given difficulty, and sorts the list by power.
void StageData::GetStrongestEnemies(std::vector<Ref<Character>>& enemies, int32_t maxCount, SagaDifficulty difficulty,
                                    const IStageDataMutator& mutator) const {
  const Ref<EnemySpawnProbabilities> odds = GetEnemySpawnProbabilitiesForDifficulty(difficulty, mutator);
  std::vector<int32_t> enemyIds;
  for (const SingleEnemyProbability& enemy : odds->enemyProbabilities) enemyIds.push_back(enemy.characterId);
  for (const Ref<OverworldTileSpawnInfo>& battle : GetAllPotentialBattles()) {
    if (!battle->shouldCustomEnemyDefinition) continue;
    for (int32_t id : battle->customEnemyDefinition.characterIds) {
      // An enemy that is already listed, from the probabilities or from an earlier battle, isn't
      // added a second time.
      if (!Contains(enemyIds, id)) enemyIds.push_back(id);
    }
  }
  if (enemyIds.empty()) return;

  for (int32_t id : enemyIds) {
    // Enemies from custom battles get these shared values too. The empty weak reference means that
    // no player owns the enemy.
    const auto enemy = MakeRef<Character>(id, odds->level, Weak<IPlayer>(), odds->rank, odds->ascensionLevel);
    // Every enemy spends its points before it fights; so does the preview, or its power is far below the one met.
    enemy->AutoSpendPoints();
    enemies.push_back(enemy);
    if (std::ssize(enemies) >= maxCount) break;
  }
  // Descending order is what GetStrongestEnemyPartyPower expects, since it takes its party from
  // the front.
  SortByDescending(enemies, [](const Ref<Character>& enemy) { return enemy->Power(); });
}

// Estimates the power of the hardest party: the largest party size found on the stage, filled with
// the strongest enemies. The list must be sorted strongest first, as GetStrongestEnemies leaves
// it.
int32_t StageData::GetStrongestEnemyPartyPower(const std::vector<Ref<Character>>& strongestFirst,
                                               SagaDifficulty difficulty, const IStageDataMutator& mutator) const {
  const Ref<EnemySpawnProbabilities> odds = GetEnemySpawnProbabilitiesForDifficulty(difficulty, mutator);
  // The clamp comes before the cast because a negative size would turn into a huge unsigned
  // number. Without random enemies, only custom battles set the size.
  size_t largestParty = odds->enemyProbabilities.empty() ? 0 : static_cast<size_t>(std::max(0, odds->maxPartySize));
  for (const Ref<OverworldTileSpawnInfo>& battle : GetAllPotentialBattles()) {
    if (battle->shouldCustomEnemyDefinition)
      largestParty = std::max(largestParty, battle->customEnemyDefinition.characterIds.size());
  }
  int32_t power = 0;
  // With powers 50, 40 and 30, a largest party of 2 gives 90; a party of 5 is cut to the three
  // listed and gives 120.
  for (size_t i = 0; i < std::min(largestParty, strongestFirst.size()); ++i) power += strongestFirst[i]->Power();
  return power;
}

// The first Party rule that is a requirement decides, and the general party size applies if there
// is none. It reads startRules as they stand, so a rule that has been filtered out no longer
// counts.
int32_t StageData::GetStageMaxHeroes() const {
  for (const BattleRule& rule : startRules) {
    if (rule.type == BattleRuleType::Party && rule.isRequirement) return rule.maxHeroes;
  }
  return GameConsts::Battle::General::PLAYER_PARTY_SIZE;
}

// Covers the main states, including first-time-only ones, but not the side quest states.
StageData::SpawnInfos StageData::GetAllPotentialBattles() const {
  return GetAllSpawnInfosOfType(stageStates, SpawnTileType::Enemy, false);
}

// The result holds references to the states' own spawns, which is how
// ApplyBattleRulesToAllStageBattles reaches the real battles through it.
StageData::SpawnInfos StageData::GetAllSpawnInfosOfType(const std::vector<Ref<StageState>>& states,
                                                        SpawnTileType tileType, bool removeFirstTimeOnly) {
  SpawnInfos found;
  for (const Ref<StageState>& state : states) {
    if (removeFirstTimeOnly && state->availability == StageStateAvailability::FirstTimeOnly) continue;
    std::ranges::copy_if(state->spawnInfos, std::back_inserter(found),
                         [&](const auto& spawn) { return spawn->type == tileType; });
  }
  return found;
}

// The difficulty caches and the typed stage data are left out, since they are worked out from
// these fields on demand.
void StageData::Fields(Archive& a) {
  a("stageID", stageID);
  a("title", title);
  a("mapId", mapId);
  a("longDescription", longDescription);
  a("onCompleteText", onCompleteText);
  a("battleScenery", battleScenery);
  a("playOnceOnly", playOnceOnly);
  a("isHard", isHard);
  a("stageRewards", stageRewards);
  a("spawnProbabilities", spawnProbabilities);
  a("battleMapConfig", battleMapConfig);
  a("startLocation", startLocation);
  a("exitLocation", exitLocation);
  a("stageStates", stageStates);
  a("sideQuestStageStates", sideQuestStageStates);
  a("startRules", startRules);
  a("type", type);
  a("bossCharacterId", bossCharacterId);
  a("recruitCharacterId", recruitCharacterId);
  a("backgroundMusicClipReference", backgroundMusicClipReference);
  a("dynamicRoutes", dynamicRoutes);
  a("isShroudEnabled", isShroudEnabled);
  a("cameraOffset", cameraOffset);
}

}  // namespace velmora
