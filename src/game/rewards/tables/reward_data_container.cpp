/*
 * Indexes the authored reward tables by key and answers lookups, random draws and range previews
 * from them. The constructor builds the maps once, and the const lookups then read them, while the
 * authored lists still serve wherever order matters. Most paths from a label to a reward go
 * through GetRewardBundle, whose fallback to the first authored bundle therefore shapes draws,
 * tile bundles and previews alike. Drawing itself is left to RewardBundle, which gets this
 * container passed in.
 */
#include "game/rewards/tables/reward_data_container.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/random/random_picks.h"
#include "core/text/format.h"
#include "game/data/content/content_store.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/rewards/records/reward_with_range.h"

namespace velmora {

// Inside this constructor the name `tables` means the moved-from parameter, so the indexing sits
// in Init, where the same name is the filled member.
RewardDataContainer::RewardDataContainer(RewardTables tables) : tables(std::move(tables)) { Init(); }

void RewardDataContainer::Init() {
  for (const Ref<RewardBundle>& bundle : tables.rewardBundles) {
    // emplace keeps the first entry and reports false for a repeat, which is turned into an error
    // instead of silently hiding the second bundle.
    if (!rewardBundlesMap.emplace(bundle->label, bundle).second)
      throw ContentError(Format("data/reward_bundles: the label \"{0}\" is repeated", bundle->label));
  }
  for (const RewardLevelToValue& row : tables.rewardLevelToValueLookup) {
    // Type and level form the key together, so level 3 may appear once under each of several
    // types.
    if (!rewardLevelsToValueMap.emplace(std::pair(row.rewardType, row.rewardLevel), row.baseValue).second)
      throw ContentError(
          Format("data/reward_levels: level {0} of {1} is repeated", row.rewardLevel, ToString(row.rewardType)));
  }
  for (const PlayerRewardTileBundleRow& row : tables.playerRewardTileBundleRows) {
    if (!playerRewardTileBundleRowsMap.emplace(row.label, row.tileRewardsToBundles).second)
      throw ContentError(Format("data/tile_reward_bundles: the label \"{0}\" is repeated", row.label));
  }
}

// An unknown or empty label yields the first authored bundle with a warning: with bundles A and B,
// asking for "x" gives A. Null comes back only when no bundles are authored, so the order of the
// bundle table matters.
Ref<RewardBundle> RewardDataContainer::GetRewardBundle(const std::string& label) const {
  const auto found = rewardBundlesMap.find(label);
  if (!label.empty() && found != rewardBundlesMap.end()) return found->second;
  VortisanLogger::LogWarning("Reward label is invalid");
  return tables.rewardBundles.empty() ? nullptr : tables.rewardBundles.front();
}

std::vector<Ref<RewardBundle>> RewardDataContainer::GetRewardBundles(const std::vector<std::string>& labels) const {
  std::vector<Ref<RewardBundle>> bundles;
  for (const std::string& label : labels) {
    // Unknown labels are replaced, not dropped: two of them add the first authored bundle twice.
    // The check only skips the null of an empty bundle table.
    if (const Ref<RewardBundle> bundle = GetRewardBundle(label)) bundles.push_back(bundle);
  }
  return bundles;
}

std::vector<std::string> RewardDataContainer::GetAllRewardBundleLabels() const {
  // Read from the authored list, since the map would give the labels in sorted order.
  return Select(tables.rewardBundles, [](const Ref<RewardBundle>& bundle) { return bundle->label; });
}

Ref<RewardBundle> RewardDataContainer::GetTileRewardBundle(const PlayerReward& regularPlusReward,
                                                           const std::string& tableLabel) const {
  const auto row = playerRewardTileBundleRowsMap.find(tableLabel);
  // An unknown table label gives null without the fallback, so the caller can try another source.
  // A matching entry with an unknown bundle label does fall back, through GetRewardBundle.
  if (row == playerRewardTileBundleRowsMap.end()) return {};
  for (const TileRewardToBundle& entry : row->second) {
    // The result is dropped because the call matters for its effect on the entry, so it has to
    // come before the comparison below.
    if (entry.playerReward.IsItem())
      entry.playerReward.ItemType();  // settles the type of an item that was authored without one
    if (entry.playerReward.IsSmiliarReward(regularPlusReward)) return GetRewardBundle(entry.rewardBundleLabel);
  }
  return {};
}

std::vector<std::string> RewardDataContainer::GetAllTileRewardBundleLabels() const {
  return Select(tables.playerRewardTileBundleRows, &PlayerRewardTileBundleRow::label);
}

int32_t RewardDataContainer::GetRewardTypeAndLevelBaseValue(RewardType rewardType, int32_t rewardLevel) const {
  const auto found = rewardLevelsToValueMap.find({rewardType, rewardLevel});
  // A pair missing from the table counts as 1, so a reward built from it still has an amount.
  return found == rewardLevelsToValueMap.end() ? 1 : found->second;
}

std::string RewardDataContainer::GetRewardSprite(RewardType rewardType, int32_t value) const {
  // Type and range must both fit, which lets one reward type show different sprites for small and
  // large amounts.
  const auto fits = [&](const RewardValueSprite& row) {
    return row.rewardType == rewardType && row.valueRange.InRange(value);
  };
  return Find(tables.rewardValueSprites, fits).sprite;
}

// The bundle is looked up once, so all draws share it, including the fallback bundle for an
// unknown label. Draws that give nothing are skipped without a retry: 5 draws of which 2 are empty
// return 3 rewards. An amount of zero or less returns none.
PlayerRewards RewardDataContainer::GenerateRewards(int32_t amount, const std::string& label,
                                                   const std::vector<RewardScale>& rewardScales,
                                                   const RewardBundle::Filters& filters, int32_t characterId) {
  const Ref<RewardBundle> bundle = GetRewardBundle(label);
  PlayerRewards rewards;
  for (int32_t draw = 0; bundle && draw < amount; ++draw) {
    if (const Ref<PlayerReward> reward = bundle->GenerateReward(rewardScales, *this, filters, characterId))
      rewards.push_back(reward);
  }
  return rewards;
}

Ref<PlayerReward> RewardDataContainer::GenerateRewardFromLevelAndType(RewardType rewardType, int32_t rewardLevel,
                                                                      const std::vector<RewardScale>& rewardScales,
                                                                      int32_t chosenCharacterId,
                                                                      PlayerChestLevelsManager* chestLevelsManager) {
  // Starts from the base value of the type and level; the wrapper is there because
  // TransformRewardIfNeeded takes a RewardProbability.
  const auto reward = MakeRef<PlayerReward>(rewardType, GetRewardTypeAndLevelBaseValue(rewardType, rewardLevel));
  return RewardBundle::TransformRewardIfNeeded(RewardProbability(reward, 0, 0), rewardScales, *this, chosenCharacterId,
                                               chestLevelsManager);
}

// The id has to belong to a known hero, as the hero's data is read at once. An unsupported hero
// gives no pack.
Ref<PlayerReward> RewardDataContainer::GenerateOrbPack(int32_t characterId, std::optional<int32_t> forceAmount) const {
  const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(characterId);
  if (!hero->IsSupported()) return {};
  // Tests whether an amount was given, not its value, so a forced 0 stays 0 and does not lead to a
  // draw.
  const int32_t amount = forceAmount ? *forceAmount : tables.orbRewardData.DrawOrbsAmount(hero->charValue, 1);
  return PlayerReward::PlayerRewardEvoItems(hero->id, amount);
}

Ref<CharacterBaseData> RewardDataContainer::RandomCharacterOrbSelect(
    const std::vector<OrbAreas>& orbAreas, const std::vector<ObjectRarity>& rarities,
    const std::vector<int32_t>& charactersToIgnore) const {
  // One rarity is drawn for all areas together and never redrawn, so the result can be null
  // although heroes of another listed rarity would qualify.
  const ObjectRarity rarity = tables.orbRewardData.RandomizeRarity(rarities);
  DataLoader::Characters heroes;
  for (const OrbAreas area : orbAreas) AddRange(heroes, DataLoader::GetCharactersByOrbAndRarity(area, rarity));
  // Filters the local list before the pick, so each remaining hero can be returned without drawing
  // again.
  std::erase_if(heroes, [&](const Ref<CharacterBaseData>& hero) {
    return Contains(charactersToIgnore, hero->id) || hero->PrimaryOrbArea() == OrbAreas::QuestHero;
  });
  return heroes.empty() ? nullptr : RandomElement(heroes);
}

std::vector<Ref<RewardWithRange>> RewardDataContainer::GetBundlePossibleRangedRewards(const PlayerRewards& rewards,
                                                                                      int32_t draws) {
  std::vector<Ref<RewardWithRange>> ranges;
  for (const Ref<PlayerReward>& reward : rewards) {
    const auto isSimilar = [&](const Ref<PlayerReward>& other) { return other->IsSmiliarReward(*reward); };
    const auto [least, most] = RewardBundle::GetRewardRange(*reward);
    // The minimum grows with the draws only if all rewards are of one kind; otherwise a single
    // draw's minimum is used. With a range of 2 to 5 and 3 draws, a lone kind gives 6 to 15, a
    // mixed list 2 to 15.
    int32_t low = TruncateToInt(least * (All(rewards, isSimilar) ? draws : 1));
    int32_t high = TruncateToInt(most * draws);
    // Similar rewards end up as one entry: 6 to 15 and 12 to 24 become 6 to 24. The earlier entry
    // is removed first, so the merged one moves to the end and carries the later reward.
    if (const auto earlier = Find(ranges, [&](const auto& range) { return isSimilar(range->reward); })) {
      low = std::min(low, earlier->min);
      high = std::max(high, earlier->max);
      RemoveFirst(ranges, earlier);
    }
    ranges.push_back(MakeRef<RewardWithRange>(reward, low, high));
  }
  return ranges;
}

std::vector<Ref<RewardWithRange>> RewardDataContainer::GetPossibleRangedRewards(
    const std::vector<RewardBundleWithDrawAmount>& bundles) const {
  std::vector<Ref<RewardWithRange>> ranges;
  for (const auto& [label, draws] : bundles) {
    // An unknown label adds the ranges of the first authored bundle, just as a draw from it would
    // use that bundle.
    if (const Ref<RewardBundle> bundle = GetRewardBundle(label))
      RewardWithRange::Combine(ranges, GetBundlePossibleRangedRewards(bundle->GetMutablePossibleRewards(), draws));
  }
  return ranges;
}

}  // namespace velmora
