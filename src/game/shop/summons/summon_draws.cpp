/*
 * Makes a summon draw and answers what the player can afford or might receive. PerformSummon first
 * chooses its filters, either for the one-time tutorial draw or from the guarantees that
 * MercyFilters finds due, and generates a reward from the summon's own table. It then records the
 * try counts, advances the counters through CountDraw, tells the side quests and signals
 * onSummonPerformed. No cost is subtracted here, and the reward goes back to the caller in the
 * result.
 */
#include "core/collections/list_functions.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/save/player_data.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/summons/player_summon_manager.h"
#include "game/shop/summons/summon_currency_helper.h"

namespace velmora {

namespace {

using Reward = const ImmutablePlayerReward&;

bool IsHero(Reward reward) { return reward.GetRewardType() == RewardType::hero; }

Ref<CharacterBaseData> KindOf(Reward reward) { return DataLoader::GetCharactersBaseDataByID(reward.ItemId()); }

// Filters answer true for what they exclude.

bool HeroOnlyFilter(Reward reward) { return !IsHero(reward); }

// Keeps heroes, and evo items whose hero has a fraction cost of at least 1; every other reward is
// excluded. The type is tested before KindOf, so only an evo item's id is looked up as a hero
// here.
bool HeroOrFractionedEvoItemsFilter(Reward reward) {
  return !IsHero(reward) && !(reward.GetRewardType() == RewardType::evoItem && KindOf(reward)->FractionCost() >= 1);
}

bool TutorialFilter(Reward reward) {
  return !IsHero(reward) || reward.ItemId() != GameConsts::Summon::SUMMON_TUTORIAL_HERO_ID;
}

RewardBundle::Filter RarityFilter(ObjectRarity rarity) {
  // The rarity is captured by value because the returned filter outlives this call.
  return [rarity](Reward reward) { return !IsHero(reward) || KindOf(reward)->charValue != rarity; };
}

RewardBundle::Filter SpecificHeroFilter(int32_t selectedHeroId) {
  return [selectedHeroId](Reward reward) { return !IsHero(reward) || reward.ItemId() != selectedHeroId; };
}

// `hero` is empty when the draw gave something else.
void CountDraw(SummonInstanceData& summon, const Ref<CharacterBaseData>& hero) {
  // Read once, before ForceFinish below can end the event, so that the whole count uses the state
  // in which the draw was made.
  const bool isFeaturing = summon.HasActiveEvent() && summon.featuredHeroEventData->HasSelectedHero();
  ++summon.summonsSinceLastHero;
  if (isFeaturing) ++summon.summonsSinceLastFeaturedHero;
  // Every rarity's counter is raised first and only the drawn hero's rarity is reset afterwards,
  // so a common hero does not delay the guarantee of a rarer one. A draw without a hero resets
  // nothing.
  for (const ObjectRarity rarity : OBJECT_RARITY_ORDER) summon.SafeIncreaseSummonsSinceLastHeroPerRarity(rarity);
  if (!hero) return;

  summon.summonsSinceLastHero = 0;
  summon.SafeResetSummonsSinceLastHeroPerRarity(hero->charValue);
  // Drawing the selected hero ends the event at once, so later draws no longer count towards it.
  if (isFeaturing && hero->id == summon.featuredHeroEventData->selectedHeroId) {
    summon.summonsSinceLastFeaturedHero = 0;
    summon.featuredHeroEventData->ForceFinish();
  }
}

}  // namespace

int32_t PlayerSummonManager::SumTotalWeights(const std::vector<Ref<RewardProbability>>& entries) {
  return Sum(entries, [](const Ref<RewardProbability>& entry) { return entry->weight; });
}

int32_t PlayerSummonManager::GetCurrencyCount(SummonCurrency currency) const {
  return localPlayerProvider->LocalPlayer()->ItemAmount(PurchaseableItemTypes::Collectible,
                                                        currencyHelper->ConvertToItemId(currency));
}

bool PlayerSummonManager::HasEnoughForSummon(const SummonConfigData& config) const {
  return GetCurrencyCount(config.cost.currency) >= config.cost.amount;
}

int32_t PlayerSummonManager::CountPossibleSummons(const SummonConfigData& config) const {
  // Whole summons only: 25 brews at a cost of 10 give 2. A cost of 0 gives 0 and avoids a division
  // by zero.
  return config.cost.amount == 0 ? 0 : GetCurrencyCount(config.cost.currency) / config.cost.amount;
}

bool PlayerSummonManager::HasWatchAdSummon(const SummonConfigData& config) const {
  return config.allowAds && ads->IsAdReady(IAdsManager::PLACEMENT_FREE_SUMMON);
}

bool PlayerSummonManager::HasFreeSummons() const {
  return Exists(SummonsData(), [&](const Ref<SummonInstanceData>& summon) {
    // An advert counts as a free summon only while the player lacks the brew for that summon.
    return summon->HasFreeSummonReady() || (!HasEnoughForSummon(*summon->config) && HasWatchAdSummon(*summon->config));
  });
}

const RewardBundle& PlayerSummonManager::GetPossibleRewards(const SummonInstanceData& summon) const {
  return summon.PossibleRewards();
}

std::vector<ImmutablePlayerReward> PlayerSummonManager::GetPresentableRewards(const SummonInstanceData& summon) const {
  return summon.PossibleRewards().GetImmutablePossibleRewards({HeroOrFractionedEvoItemsFilter});
}

std::vector<Ref<RewardProbability>> PlayerSummonManager::GetAllRewardProbabilities(const RewardBundle& rewards) const {
  return rewards.GetFilteredProbabilities({StoryCharacterFilter()});
}

SummonResult PlayerSummonManager::PerformSummon(SummonInstanceData& summon) {
  // The tutorial draw replaces the mercy filters altogether, so no guarantee is honoured on it,
  // though CountDraw still counts it.
  const auto filters = TakeTutorialSummon(summon) ? RewardBundle::Filters{TutorialFilter} : MercyFilters(summon);
  SummonResult result{summon.PossibleRewards().GenerateReward({}, *rewardDataContainer, filters)};

  const ImmutablePlayerReward drawn(result.reward);
  const Ref<CharacterBaseData> hero = drawn.IsSet() && IsHero(drawn) ? KindOf(drawn) : nullptr;
  // Both try counts must be read before CountDraw, which may reset them. They leave out the
  // current draw: with summonsSinceLastFeaturedHero at 7, featuredTries is 7 even when this draw
  // gives the featured hero.
  if (hero && summon.config->SafeGuaranteeHeroEveryPerRarity(hero->charValue) != 0)
    result.rarityTries = summon.SafeGetSummonsSinceLastHeroPerRarity(hero->charValue);
  if (summon.HasActiveEvent()) result.featuredTries = summon.summonsSinceLastFeaturedHero;
  CountDraw(summon, hero);
  // Wherever the draw is made, it counts for the quests and the castle's missions.
  if (drawn.IsSet()) localPlayerProvider->LocalPlayer()->SideQuestManager().PlayerPerformedSummon(*result.reward);

  if (summon.config->HasFreeSummon()) RefreshPushNotifications();
  onSummonPerformed();
  return result;
}

RewardBundle::Filter PlayerSummonManager::StoryCharacterFilter() const {
  return [player = localPlayerProvider->LocalPlayer()](Reward reward) {
    // Rewards other than heroes pass untouched. Among supported heroes, unique ones are excluded
    // outright, and story characters until the player has them in the army or has sacrificed them.
    if (!IsHero(reward)) return false;
    const Ref<CharacterBaseData> kind = KindOf(reward);
    const bool hasJoined = player->HasCharacterInArmy(kind->id) || player->HasSacrificedCharacter(kind->id);
    return kind->IsSupported() && (kind->IsUnique() || (kind->isStoryCharacter && !hasJoined));
  };
}

RewardBundle::Filters PlayerSummonManager::MercyFilters(const SummonInstanceData& summon) const {
  RewardBundle::Filters due;
  // The order of `due` is the priority: the featured hero, then rarities from the highest down,
  // then any hero. One draw can meet only the first that the table allows; the others stay due
  // through their own counters.
  if (summon.ShouldGuaranteeFeaturedHero())
    due.push_back(SpecificHeroFilter(summon.featuredHeroEventData->selectedHeroId));
  for (const ObjectRarity rarity : OrderByDescending(EnumValues<ObjectRarity>(), RarityIndex)) {
    if (summon.ShouldGuaranteeHeroOfRarity(rarity)) due.push_back(RarityFilter(rarity));
  }
  if (summon.ShouldGuaranteeHero()) due.push_back(HeroOnlyFilter);

  // A guarantee that the table cannot meet gives way to the next: it would otherwise be due, and empty, for ever.
  for (const RewardBundle::Filter& guarantee : due) {
    // The guarantee is tried together with the story filter, since a table whose only matching
    // hero is an excluded story character cannot meet it either.
    const RewardBundle::Filters filters = {guarantee, StoryCharacterFilter()};
    if (!summon.PossibleRewards().GetFilteredProbabilities(filters).empty()) return filters;
  }
  return {StoryCharacterFilter()};
}

bool PlayerSummonManager::TakeTutorialSummon(const SummonInstanceData& summon) {
  // The flag stays unset while the table lacks the tutorial hero, so drawing from such a summon
  // does not use up the tutorial draw.
  if (Data().didGiveTutorialSummon || summon.PossibleRewards().GetFilteredProbabilities({TutorialFilter}).empty())
    return false;
  Data().didGiveTutorialSummon = true;
  return true;
}

}  // namespace velmora
