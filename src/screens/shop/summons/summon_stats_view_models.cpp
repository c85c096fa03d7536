/*
 * Turns a summon's reward table and guarantees into what the statistics dialog shows. The first
 * view model builds its rows in order: seasonal heroes and orbs one by one, then the remaining
 * heroes and orbs grouped by rarity, then all other rewards. Every chance is a share of the same
 * total weight. The second joins the mercy rules into one text. Both do their work in the
 * constructor, so later changes to the summon don't reach them.
 */
#include "screens/shop/summons/summon_stats_view_models.h"

#include <array>

#include "core/collections/sort.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/summons/summon_config_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/save/summons/featured_hero_event_dto.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/shop/summons/player_summon_manager.h"
#include "screens/ui/sprites/async_sprite_provider.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/tables/sprite_list.h"

namespace velmora {

namespace {

using namespace GameConsts::Summon::StatsDialog;

Ref<CharacterBaseData> HeroOf(const PlayerReward& reward) {
  return DataLoader::GetCharactersBaseDataByID(reward.itemId);
}

// A hero missing from the data is not seasonal here, so its entry goes on to the rarity groups,
// where it counts as Common.
bool IsSeasonalHeroOrOrbs(const PlayerReward& reward) {
  if (!reward.IsHeroOrOrbs()) return false;
  const Ref<CharacterBaseData> hero = HeroOf(reward);
  return hero && hero->faction == CharacterFaction::Seasonal;
}

// A hero missing from the data counts as Common.
ObjectRarity RarityOf(const PlayerReward& reward) {
  const Ref<CharacterBaseData> hero = HeroOf(reward);
  return hero ? hero->charValue : ObjectRarity::Common;
}

// A reward without a sprite still gets a provider, made from an empty reference, so the result is
// not null.
Ref<IAsyncSpriteProvider> IconOf(const PlayerReward& reward) {
  const std::string sprite = RewardUtils::RewardToSprite(reward);
  return MakeRef<AsyncSpriteProvider>(sprite.empty() ? SpriteRef{} : SpriteAt(sprite));
}

// Gives a fraction, not a percentage: a weight of 25 in a total of 200 is 0.125. A total of 0
// gives 0 instead of dividing by zero.
float Chance(float weight, int32_t total) { return total > 0 ? weight / static_cast<float>(total) : 0; }

}  // namespace

std::string SummonStatsDialogViewModel::RarityRewardData::DisplayName() const {
  if (rewardType == RewardType::evoItem) return Format("{0} {1} x{2}", ToString(rarity), RewardTypeName(), amount);
  return Format("{0} {1}", ToString(rarity), RewardTypeName());
}

SummonStatsDialogViewModel::SummonStatsDialogViewModel(std::vector<Ref<RewardProbability>> entries,
                                                       const SummonInstanceData& summon) {
  // Taken before the seasonal entries are removed, so they keep their part of the whole: if they
  // weigh 20 of 100, the other rows add up to 0.8. The vector is a copy of the caller's, so
  // removing entries here leaves the caller's table alone.
  const int32_t total = PlayerSummonManager::SumTotalWeights(entries);
  const SummonConfigData& config = *summon.config;

  if (config.isSeasonalSummon) {
    std::vector<Ref<RewardProbability>> seasonal;
    for (const auto& entry : entries) {
      if (IsSeasonalHeroOrOrbs(*entry->playerReward)) seasonal.push_back(entry);
    }
    // The higher rarity value comes first, and names decide within a rarity.
    StableSort(seasonal, [](const Ref<RewardProbability>& x, const Ref<RewardProbability>& y) {
      const auto xRarity = static_cast<int32_t>(RarityOf(*x->playerReward));
      const auto yRarity = static_cast<int32_t>(RarityOf(*y->playerReward));
      if (xRarity != yRarity) return xRarity > yRarity;
      return x->playerReward->NameWithoutQuantity() < y->playerReward->NameWithoutQuantity();
    });
    for (const auto& entry : seasonal) {
      const PlayerReward& reward = *entry->playerReward;
      std::string description = reward.NameWithoutQuantity();
      if (reward.rewardType == RewardType::evoItem) description += Format(" x{0}", reward.amount);
      rows.push_back({.asyncSpriteProvider = IconOf(reward),
                      .description = std::move(description),
                      .chance = Chance(static_cast<float>(entry->weight), total)});
    }
    // Only the other entries are grouped by rarity below.
    std::erase_if(entries,
                  [](const Ref<RewardProbability>& entry) { return IsSeasonalHeroOrOrbs(*entry->playerReward); });
  }

  // Two slots for each rarity, orbs on the even index and heroes on the odd one. The rarity at
  // position 1 owns slots 2 and 3.
  std::array<RarityRewardData, OBJECT_RARITY_ORDER.size() * 2> groups;
  for (size_t i = 0; i < OBJECT_RARITY_ORDER.size(); ++i) {
    groups[i * 2] = {OBJECT_RARITY_ORDER[i], RewardType::evoItem};
    groups[i * 2 + 1] = {OBJECT_RARITY_ORDER[i], RewardType::hero};
  }
  std::vector<Ref<RewardProbability>> others;
  for (const auto& entry : entries) {
    const PlayerReward& reward = *entry->playerReward;
    if (!reward.IsHeroOrOrbs()) {
      others.push_back(entry);
      continue;
    }
    // The comparison adds 1 for a hero, so a hero of rarity index 2 lands in slot 5 and its orbs
    // in slot 4. RarityIndex has to agree with the order of OBJECT_RARITY_ORDER, from which the
    // slots were laid out; an index beyond the array makes at() throw.
    RarityRewardData& group =
        groups.at(static_cast<size_t>(RarityIndex(RarityOf(reward)) * 2 + (reward.rewardType == RewardType::hero)));
    group.totalWeight += static_cast<float>(entry->weight);
    // Not summed like the weight: the label shows the amount of a single draw, taken from the
    // entry added last.
    group.amount = reward.amount;
  }
  const PrefabeStoreManager& store = PrefabeStoreManager::Instance();
  // Groups that received no entry get a row as well, with a chance of 0, so the table lists every
  // rarity in both kinds.
  for (const RarityRewardData& group : groups) {
    const auto& sprites =
        group.rewardType == RewardType::evoItem ? store.headSprites.EmptyOrbsMap : store.headSprites.EmptyHeroesMap;
    rows.push_back({.asyncSpriteProvider = MakeRef<AsyncSpriteProvider>(sprites[group.rarity]),
                    .description = group.DisplayName(),
                    .chance = Chance(group.totalWeight, total)});
  }

  // The likeliest rewards come first; equal weights keep the order of the table.
  StableSort(others,
             [](const Ref<RewardProbability>& x, const Ref<RewardProbability>& y) { return x->weight > y->weight; });
  for (const auto& entry : others) {
    const PlayerReward& reward = *entry->playerReward;
    rows.push_back({.asyncSpriteProvider = IconOf(reward),
                    .description = Format("{0} x{1}", reward.NameWithoutQuantity(), reward.amount),
                    .chance = Chance(static_cast<float>(entry->weight), total)});
  }

  // A seasonal summon gets no featured text even while an event is active. For other summons, a
  // hero missing from the data leaves the name empty.
  if (summon.HasActiveEvent() && !config.isSeasonalSummon) {
    const FeaturedHeroEventData& event = *summon.featuredHeroEventData;
    const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(event.selectedHeroId);
    featuredText = STATS_FEATURED_TEXT(hero ? hero->displayName : "",
                                       static_cast<float>(event.eventDto->featured.weightMultiplier));
  }
}

SummonStatsMercyDialogViewModel::SummonStatsMercyDialogViewModel(const SummonInstanceData& summon) {
  const SummonConfigData& config = *summon.config;
  std::vector<std::string> lines;
  for (const ObjectRarity rarity : OBJECT_RARITY_ORDER) {
    // A value of 0 or less means that the rarity has no guarantee and gets no line.
    if (const int32_t every = config.SafeGuaranteeHeroEveryPerRarity(rarity); every > 0)
      lines.push_back(MERCY_TEXT_FOR_RARITY(rarity, every));
  }
  // The note about resets belongs to the rarity lines, so it is added only when there is at least
  // one, and before the featured line.
  if (!lines.empty()) lines.emplace_back(MERCY_COUNTER_RESETS);
  if (summon.HasActiveEvent()) {
    const Ref<CharacterBaseData> hero =
        DataLoader::GetCharactersBaseDataByID(summon.featuredHeroEventData->selectedHeroId);
    // A missing hero gives 0, so the line below reads the hero's name only when there is a hero.
    const int32_t every = hero ? config.SafeGuaranteeFeaturedHeroEveryPerRarity(hero->charValue) : 0;
    if (every > 0) lines.push_back(MERCY_FEATURED_TEXT(hero->displayName, every));
  }
  // Keeps the text from being empty, since the dialog hides its text component for an empty
  // string.
  if (lines.empty()) lines.emplace_back(MERCY_NO_MERCY);
  text = Join("\n\n", lines);
}

}  // namespace velmora
