/*
 * Sets the class of a tome reward while keeping its type. In the abstract strategy, Choose returns
 * a class, ProcessInternal writes it into the item id and queues it, and the cache keeps the
 * resulting id for the group. Choose works either from the player's heroes by power or at random,
 * and skips recently used classes both ways. The matching strategy instead reads a hero class
 * cached earlier for the group.
 */
#include "game/rewards/generation/tome_selection_strategies.h"

#include "core/collections/list_functions.h"
#include "core/random/random_picks.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "game/player/items/item_ids.h"
#include "game/rewards/generation/selection_strategy_filters.h"

namespace velmora {

namespace {

using namespace ConsumableItemSystem;
using namespace SelectionStrategyFiltersProvider;

// The item id encodes type and class together: it is split, the type kept, and the id rebuilt. The
// id must already be a tome's, which IsRewardSupported checks beforehand.
void ChangeClass(UnAdjustedPlayerReward& tome, TomeClass tomeClass) {
  tome.itemId = TomeClassAndTypeToItemId(ItemIdToTomeClassAndType(tome.itemId).first, tomeClass);
}

std::optional<TomeClass> TomeClassFor(int32_t heroClassId) {
  const auto heroClass = DataLoader::GamesStaticData().charactersClassData->GetClassDataForId(heroClassId);
  return heroClass ? std::optional(heroClass->tomeClass) : std::nullopt;
}

bool HasUseForTomes(const Character& hero) {
  return !hero.IsPlayerAbsoluteMaxLevel() || hero.HeroPoints() > 0 || hero.FreeHeroPoints() > 0;
}

}  // namespace

bool AbstractTomeClassSelectionStrategy::IsRewardSupported(const UnAdjustedPlayerReward& unadjusted) const {
  return IsTomeItem(unadjusted.itemId);
}

bool AbstractTomeClassSelectionStrategy::ReadDataFromCache(const std::string& groupId,
                                                           UnAdjustedPlayerReward& unadjusted) {
  const std::optional<int32_t> tomeId = cache->TryGet(groupId, CacheKey::TomeItemId);
  // Just the class is taken from the cached id, so a tome of another type in the group keeps its
  // own.
  if (tomeId) ChangeClass(unadjusted, ItemIdToTomeClassAndType(*tomeId).second);
  return tomeId.has_value();
}

void AbstractTomeClassSelectionStrategy::WriteDataToCache(const std::string& groupId,
                                                          const UnAdjustedPlayerReward& unadjusted) {
  // After a failed pick this is still the authored id, so the group then holds to the authored
  // class.
  Remember(groupId, CacheKey::TomeItemId, unadjusted.itemId);
}

bool AbstractTomeClassSelectionStrategy::ProcessInternal(UnAdjustedPlayerReward& unadjusted) {
  const std::optional<TomeClass> tomeClass = Choose(*unadjusted.selectionStrategy);
  if (!tomeClass) return false;
  ChangeClass(unadjusted, *tomeClass);
  queues->AddTomeClass(*tomeClass);
  return true;
}

std::optional<TomeClass> TomeClassByStrongestHero::Choose(const SelectionStrategyConfig& request) const {
  // A queued class is passed over whole: if the two strongest heroes share class A and A is
  // queued, a third of class B can give B. The filters are applied to the hero, so a TomeClass
  // filter is reported and ignored.
  for (const Ref<Character>& hero : HeroesStrongestFirst()) {
    const std::optional<TomeClass> tomeClass = TomeClassFor(hero->BaseData().classId);
    if (tomeClass && HasUseForTomes(*hero) && IsHeroWhitelisted(hero->BaseData(), request.filters) &&
        !queues->ContainsTomeClass(*tomeClass))
      return tomeClass;
  }
  return std::nullopt;
}

std::optional<TomeClass> RandomTomeClassSelectionStrategy::Choose(const SelectionStrategyConfig& request) const {
  const auto eligible = Where(ALL_TOME_CLASSES, [&](TomeClass tomeClass) {
    return !queues->ContainsTomeClass(tomeClass) && IsTomeClassWhitelisted(tomeClass, request.filters);
  });
  // If the queue covers the permitted classes, say two allowed and both recent, nothing is left
  // and the reward stays as authored.
  return eligible.empty() ? std::nullopt : std::optional(RandomElement(eligible));
}

bool TomeHeroClassMatchSelectionStrategy::IsRewardSupported(const UnAdjustedPlayerReward& unadjusted) const {
  return IsTomeItem(unadjusted.itemId);
}

bool TomeHeroClassMatchSelectionStrategy::ReadDataFromCache(const std::string& groupId,
                                                            UnAdjustedPlayerReward& unadjusted) {
  // The group's hero class must be cached before this runs. Without it, or with a class id that
  // has no data, ProcessInternal leaves the tome as it is; nothing is stored, so the group's next
  // tome looks again.
  const std::optional<int32_t> heroClassId = cache->TryGet(groupId, CacheKey::HeroClass);
  const std::optional<TomeClass> tomeClass = heroClassId ? TomeClassFor(*heroClassId) : std::nullopt;
  if (tomeClass) ChangeClass(unadjusted, *tomeClass);
  return tomeClass.has_value();
}

}  // namespace velmora
