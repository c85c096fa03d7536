/*
 * Works out what a stage can give and hands it over. PrepareStageRewards comes first: it attaches
 * the rotating rewards and rewrites the tiles in place, changing or dropping collected ones,
 * converting fixed rewards and placing orb packs. The methods that list or hand over rewards then
 * read the tiles as they stand. GetRewardPossibilities prepares on demand,
 * AddStageRewardTilesToExploreProgress does not. The steps share the StageRewards record of the
 * difficulty, through which preparation passes on the rotating rewards.
 */
#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/random/random_picks.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/stage_state.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/player/economy/gold_system.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/progress/story/rotating_rewards.h"
#include "game/progress/story/stage_progress.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/rewards/tables/spawn_info_reward_util.h"

namespace velmora {

namespace {

using SpawnInfo = OverworldTileSpawnInfo;

// Without a mutator there are only the rewards of Normal.
Ref<StageRewards> RewardsOf(const StageData& stage, SagaDifficulty difficulty, const IStageDataMutator* mutator) {
  return mutator ? stage.GetStageRewardsForDifficulty(difficulty, *mutator) : stage.stageRewards;
}

int32_t HeroOrbIdOf(const StageRewards& rewards) {
  return rewards.rotatingRewards ? rewards.rotatingRewards->HeroOrbId() : 0;
}

Ref<PlayerReward> RegularPlusRewardOf(const StageRewards& rewards) {
  const Ref<RotatingRewards>& rotating = rewards.rotatingRewards;
  return rotating && rotating->regularPlus ? rotating->regularPlus->GetPlayerReward() : nullptr;
}

// The list is new but its entries are the stage's own, so changing a tile through it changes the
// stage, while removing one from it does not.
StageData::SpawnInfos SpawnInfosOf(const std::vector<Ref<StageState>>& states) {
  StageData::SpawnInfos all;
  for (const Ref<StageState>& state : states) AddRange(all, state->spawnInfos);
  return all;
}

// Never comes back empty. Draws that give nothing or an amount of 0 are dropped, so 3 draws with
// one blank make 2 packs; if none is left, or `draws` is 0, a single pack with an amount of 1
// stands in.
PlayerRewards DrawOrbPacks(const IRewardDataContainer& container, int32_t heroId, int32_t draws) {
  PlayerRewards packs;
  for (int32_t draw = 0; draw < draws; ++draw) {
    const Ref<PlayerReward> pack = container.GenerateOrbPack(heroId);
    if (pack && pack->amount != 0) packs.push_back(pack);
  }
  if (packs.empty()) packs.push_back(PlayerReward::PlayerRewardEvoItems(heroId, 1));
  return packs;
}

}  // namespace

void StageData::PrepareStageRewards(IRewardDataContainer& rewardDataContainer, const StageProgress* stageProgress,
                                    SagaDifficulty difficulty, IStageDataMutator* mutator) {
  const Ref<StageRewards> rewards = RewardsOf(*this, difficulty, mutator);
  rewards->completion.clear();
  // Has to be set before the tiles are prepared, because PrepareTileRewards reads the orb hero
  // from this same record. Without progress it is cleared, and then no orbs are placed.
  rewards->rotatingRewards = stageProgress ? stageProgress->rotatingRewards : nullptr;
  PrepareTileRewards(rewardDataContainer, stageProgress, difficulty, mutator);
  isRewardDataPrepared = true;
}

void StageData::PrepareTileRewards(IRewardDataContainer& rewardDataContainer, const StageProgress* stageProgress,
                                   SagaDifficulty difficulty, IStageDataMutator* mutator) {
  // Tells whether the tile has been collected for good.
  const auto prepare = [&](SpawnInfo& tile) {
    const bool isCollected = tile.type == SpawnTileType::Reward && HasRewardBeenCollected(stageProgress, tile);
    if (isCollected) tile.rewardType = tile.collectedTileType;
    // Works on the reward that the tile holds now, so preparing the same stage twice would feed an
    // already converted reward in again.
    if (mutator && tile.fixedReward) tile.fixedReward = mutator->ConvertFixedReward(tile.fixedReward, difficulty);
    // Only a collected tile that turns into NoReward is dropped; one that had no reward from the
    // start stays.
    return isCollected && tile.rewardType == TileRewardType::NoReward;
  };
  for (const Ref<StageState>& state : stageStates)
    state->spawnInfos = Where(state->spawnInfos, [&](const Ref<SpawnInfo>& tile) { return !prepare(*tile); });
  // Side quest tiles are changed in the same way but stay in their lists, as the result is ignored
  // here.
  for (const Ref<SpawnInfo>& tile : SpawnInfosOf(sideQuestStageStates)) prepare(*tile);
  // Comes after the filtering, so that a dropped tile can't take an orb pack.
  ChangeTileToHeroOrbReward(rewardDataContainer, HeroOrbIdOf(*RewardsOf(*this, difficulty, mutator)), difficulty,
                            mutator);
}

bool StageData::HasRewardBeenCollected(const StageProgress* stageProgress, const SpawnInfo& spawnInfo) const {
  return stageProgress &&
         stageProgress->HasRewardBeenCollected(spawnInfo.location, AcceptableStateIdsForSpawnInfo(spawnInfo));
}

// Walks the main states in order with a flag for whether `target` is the entry in force. With
// states A, B, C and D, `target` in B and another entry of that place and type in D, the labels
// are B and C. Entries are compared by identity, so an equal-looking one still takes over.
std::vector<std::string> StageData::AcceptableStateIdsForSpawnInfo(const OverworldTileSpawnInfo& target) const {
  const auto entryOf = [&](const Ref<StageState>& state) {
    return state->GetSpawnInfosByLocation(target.location, target.type);
  };
  // A side quest entry counts from the first main state on, until a main state has its own entry
  // there.
  bool isInForce = Exists(sideQuestStageStates, [&](const auto& state) { return entryOf(state) == &target; });
  std::vector<std::string> labels;
  for (const Ref<StageState>& state : stageStates) {
    if (const auto entry = entryOf(state)) isInForce = entry == &target;
    if (isInForce && !Contains(labels, state->label)) labels.push_back(state->label);
  }
  return labels;
}

void StageData::ChangeTileToHeroOrbReward(IRewardDataContainer& rewardDataContainer, int32_t heroRewardId,
                                          SagaDifficulty difficulty, IStageDataMutator* mutator) {
  if (heroRewardId < 1) return;
  const int32_t draws = RewardsOf(*this, difficulty, mutator)->orbAmountToDraw;
  for (const Ref<PlayerReward>& pack : DrawOrbPacks(rewardDataContainer, heroRewardId, draws)) {
    // A tile that has taken a pack no longer has a random reward, so it is not picked again.
    const auto tile =
        RandomTile([](const SpawnInfo& other) { return other.HasRandomReward() && !other.isRegularPlus; });
    // Packs left over when no tile qualifies are dropped: 3 packs and 2 free tiles place 2.
    if (tile) tile->SetReward(*pack);
  }
}

Ref<SpawnInfo> StageData::RandomTile(const std::function<bool(const SpawnInfo&)>& condition) const {
  const auto tiles = Where(SpawnInfosOf(stageStates), [&](const auto& tile) { return !condition || condition(*tile); });
  return tiles.empty() ? nullptr : RandomElement(tiles);
}

StageData::RewardsByType StageData::GetRewardPossibilities(IRewardDataContainer& rewardDataContainer,
                                                           const StageProgress* stageProgress,
                                                           SagaDifficulty difficulty, IStageDataMutator* mutator) {
  using enum StageRewardType;
  // The tiles are prepared once and for one difficulty, so a later call on the same stage has to
  // name the same one.
  if (!isRewardDataPrepared) PrepareStageRewards(rewardDataContainer, stageProgress, difficulty, mutator);
  const Ref<StageRewards> rewards = RewardsOf(*this, difficulty, mutator);
  RewardsByType all;
  for (const StageRewardType rewardType : EnumValues<StageRewardType>()) all[rewardType] = {};

  const int32_t orbHeroId = HeroOrbIdOf(*rewards);
  if (orbHeroId >= 1) all[Today].push_back(PlayerReward::PlayerRewardEvoItems(orbHeroId, 1));
  if (const Ref<PlayerReward> plus = RegularPlusRewardOf(*rewards)) all[Today].push_back(plus->GetCopy());

  // The recruit is on offer until the stage has been completed; missing progress counts as not
  // completed. Outside Normal the hero is replaced by orbs, and without a mutator to tell how
  // many, nothing is listed.
  if (HasRecruit() && !(stageProgress && stageProgress->DidComplete())) {
    if (difficulty == SagaDifficulty::Normal) {
      all[NewHero].push_back(PlayerReward::PlayerRewardHero(recruitCharacterId, 1, 1));
    } else if (mutator) {
      all[Guaranteed].push_back(
          PlayerReward::PlayerRewardEvoItems(recruitCharacterId, mutator->GetOrbPerRecruitedHero(difficulty)));
    }
  }
  if (const Ref<PlayerReward> orbs = mutator ? mutator->GetOrbRewardForPossibleHeroStage(stageID, difficulty) : nullptr)
    all[ThreeStarCompletion].push_back(orbs);

  all[Regular] =
      RewardBundle::GetPossibleRewards(GetStageTileRewardBundles(rewardDataContainer, difficulty, mutator),
                                       {orbHeroId >= 1 ? RewardBundle::RandomOrbFilter : RewardBundle::OrbFilter},
                                       rewards->rewardScales, rewardDataContainer);
  AddRange(all[Guaranteed], GetStageFixedRewardsList());

  for (auto& [rewardType, list] : all)
    list = GoldSystem::RemoveExploreOnlyRewards(GoldSystem::TransformXpItems(list, StageRewards::XP_SAME_ITEM_LIMIT));
  return all;
}

// A label used by two tiles puts its bundle in the list twice. The stage's default bundle comes
// after those of the tiles.
std::vector<Ref<RewardBundle>> StageData::GetStageTileRewardBundles(const IRewardDataContainer& rewardDataContainer,
                                                                    SagaDifficulty difficulty,
                                                                    IStageDataMutator* mutator) const {
  std::vector<Ref<RewardBundle>> bundles;
  const auto add = [&](const std::string& label, const std::string& warningPrefix) {
    if (label.empty()) return;
    const Ref<RewardBundle> bundle = rewardDataContainer.GetRewardBundle(label);
    if (bundle) bundles.push_back(bundle);
    // A bundle that comes back under another label is kept but still logged.
    if (!bundle || bundle->label != label)
      VortisanLogger::LogWarning(warningPrefix + label + ", but it does not exist!");
  };
  for (const Ref<SpawnInfo>& tile : SpawnInfosOf(stageStates))
    add(tile->GetRewardBundleLabel(), "Reward Bundle label has been set as ");
  add(RewardsOf(*this, difficulty, mutator)->stageRewardBundles.defaultTileRewardBundle,
      "Default tile reward bundle has been set as ");
  return bundles;
}

PlayerRewards StageData::GetStageFixedRewardsList() const {
  PlayerRewards rewards;
  for (const Ref<SpawnInfo>& tile : SpawnInfosOf(stageStates)) {
    // The type is tested as well, because a collected tile keeps its `fixedReward` after its type
    // has changed.
    if (tile->rewardType == TileRewardType::Fixed && tile->fixedReward && tile->fixedReward->playerReward)
      rewards.push_back(tile->fixedReward->MutableCopy());
  }
  return rewards;
}

// Reads the tiles as they are, so the stage must have been prepared for collected tiles and orb
// packs to count.
void StageData::AddStageRewardTilesToExploreProgress(IRewardDataContainer& rewardDataContainer,
                                                     PlayerExploreProgress& exploreProgress,
                                                     PlayerChestLevelsManager* chestLevelsManager, bool isQuick,
                                                     SagaDifficulty difficulty, IStageDataMutator* mutator) const {
  const Ref<StageRewards> rewards = RewardsOf(*this, difficulty, mutator);
  for (const Ref<StageState>& state : stageStates) {
    for (const Ref<SpawnInfo>& tile : state->spawnInfos) {
      if (isQuick && !tile->isRegularPlus && !tile->HasRandomReward()) continue;
      const auto reward =
          SpawnInfoRewardUtil::GetRewardForTile(*tile, rewards.Get(), rewardDataContainer, chestLevelsManager);
      // An explore-only reward is left out, since nobody explores here.
      if (reward && !reward->IsExploreOnly()) exploreProgress.AddReward(reward, tile->location, *state);
    }
  }
}

}  // namespace velmora
