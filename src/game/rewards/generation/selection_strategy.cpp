/*
 * Runs the shared course of choosing a reward's content: check the kind of reward, look in the
 * group's cache, pick, fall back, store. Subclasses supply the steps, and Recall and Remember tie
 * them to the cache by group and key. HeroesStrongestFirst gives them the player's heroes in order
 * of power.
 */
#include "game/rewards/generation/selection_strategy.h"

#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/party/hero_order.h"
#include "game/player/configuration/game_configuration.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

bool AbstractSelectionStrategy::Process(UnAdjustedPlayerReward& unadjusted) {
  if (!IsRewardSupported(unadjusted)) {
    VortisanLogger::LogReportedError(Format("Unexpected reward type '{0}' for strategy '{1}'",
                                            ToString(unadjusted.rewardType), ToString(StrategyType())));
    return false;
  }
  const std::string& groupId = unadjusted.selectionStrategy->groupId;
  if (ReadDataFromCache(groupId, unadjusted)) return true;
  // The fallback runs its own full Process on the same reward, cache lookup and write included, so
  // after it the group may hold an entry from both strategies.
  const bool didChoose = ProcessInternal(unadjusted) || (FallbackStrategy() && FallbackStrategy()->Process(unadjusted));
  WriteDataToCache(groupId, unadjusted);
  return didChoose;
}

bool AbstractSelectionStrategy::Recall(const std::string& groupId, CacheKey key, int32_t& field) const {
  const std::optional<int32_t> choice = cache->TryGet(groupId, key);
  if (choice) field = *choice;
  return choice.has_value();
}

void AbstractSelectionStrategy::Remember(const std::string& groupId, CacheKey key, int32_t outputId) {
  cache->Put(groupId, key, outputId, TimeSpan::FromDays(config->personalizedRewards.cacheExpiryDays));
}

std::vector<Ref<Character>> AbstractSelectionStrategy::HeroesStrongestFirst() const {
  std::vector<Ref<Character>> heroes = localPlayerProvider->LocalPlayer()->AllCharacters();
  // A reward may be chosen while no screen shows heroes, as when the events come in: the order is by their power
  // as they stand, in the default context.
  const ScopedViewingContext context(PlayerViewingContextSource::AbstractSelectionStrategyHeroesStrongestFirst,
                                     PushMode::PushIgnoringLock);
  // This has to come after the context is pushed, so that the powers are worked out under it, and
  // before the sort that compares them.
  for (const Ref<Character>& hero : heroes) hero->PrecalculatePower();
  // The swapped arguments reverse PowerComparison; heroes that tie keep their order from
  // AllCharacters.
  StableSort(heroes, [](const auto& a, const auto& b) { return HeroOrder::PowerComparison(*b, *a); });
  return heroes;
}

}  // namespace velmora
