/*
 * Answers which rewards a summon offers, when its free summon is ready and whether the next summon
 * must give a hero. Timers are worked out from stored start times at each call, so nothing has to
 * tick. The guarantees compare counters with intervals from `config`, which must be set.
 */
#include "game/save/summons/summon_instance_data.h"

#include "core/json/archive.h"
#include "core/time/timestamps.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/summons/summon_config_data.h"
#include "game/save/summons/featured_hero_event_data.h"

namespace velmora {

namespace {

// Whole seconds are counted as they pass, so that a timer of a day ends a day after it started and not a moment before.
int64_t SecondsLeft(int32_t durationSeconds, int64_t since) {
  const auto elapsed = static_cast<int64_t>((TimeProvider().Now() - LocalTimeFromTimestamp(since)).TotalSeconds());
  return durationSeconds - elapsed;
}

// An interval below 1 guarantees nothing.
bool IsDue(int32_t summonsWithout, int32_t interval) { return interval >= 1 && summonsWithout + 1 >= interval; }

}  // namespace

bool SummonInstanceData::HasActiveEvent() const { return featuredHeroEventData && featuredHeroEventData->IsActive(); }

const RewardBundle& SummonInstanceData::PossibleRewards() const {
  // The answer can change between two calls as the event ends, so fetch the reference anew rather
  // than keep it.
  return HasActiveEvent() ? featuredHeroEventData->possibleRewards : config->possibleRewards;
}

int64_t SummonInstanceData::TimerUntilFreeSummonIsReady() const {
  return SecondsLeft(config->timeBetweenFreeSummonSeconds, lastFreeSummonTime);
}

int64_t SummonInstanceData::TimeUntilLimitExpires() const { return SecondsLeft(config->timeLimitSeconds, startTime); }

bool SummonInstanceData::HasFreeSummonReady() const {
  // With a wait of 60 seconds, 59.9 elapsed leaves 1 and isn't ready; 60 elapsed leaves 0 and is.
  return config->HasFreeSummon() && TimerUntilFreeSummonIsReady() < 1;
}

// Readiness isn't checked here; the wait starts again either way.
void SummonInstanceData::UseFreeSummon() { lastFreeSummonTime = ToRoundedTimestamp(TimeProvider().Now()); }

bool SummonInstanceData::ShouldGuaranteeHero() const {
  // The counter leaves out the summon about to be made, so with an interval of 10 a count of 9 is
  // due and 8 isn't. Ask before counting the new summon.
  return IsDue(summonsSinceLastHero, config->guaranteedHeroEvery);
}

bool SummonInstanceData::ShouldGuaranteeHeroOfRarity(ObjectRarity objectRarity) const {
  return IsDue(SafeGetSummonsSinceLastHeroPerRarity(objectRarity),
               config->SafeGuaranteeHeroEveryPerRarity(objectRarity));
}

bool SummonInstanceData::ShouldGuaranteeFeaturedHero() const {
  // Without a selected hero there is no rarity to look up, so this must come before the lookup
  // below.
  if (!HasActiveEvent() || !featuredHeroEventData->HasSelectedHero()) return false;
  const ObjectRarity rarity = DataLoader::GetCharactersBaseDataByID(featuredHeroEventData->selectedHeroId)->charValue;
  return IsDue(summonsSinceLastFeaturedHero, config->SafeGuaranteeFeaturedHeroEveryPerRarity(rarity));
}

int32_t SummonInstanceData::SafeGetSummonsSinceLastHeroPerRarity(ObjectRarity objectRarity) const {
  return summonsSinceLastHeroPerRarityMap[objectRarity];
}

void SummonInstanceData::SafeIncreaseSummonsSinceLastHeroPerRarity(ObjectRarity objectRarity) {
  ++summonsSinceLastHeroPerRarityMap[objectRarity];
}

void SummonInstanceData::SafeResetSummonsSinceLastHeroPerRarity(ObjectRarity objectRarity) {
  // Only this rarity starts again; `summonsSinceLastHero` is a separate counter.
  summonsSinceLastHeroPerRarityMap[objectRarity] = 0;
}

void SummonInstanceData::Fields(Archive& a) {
  a("config", config);
  a("startTime", startTime);
  a("lastFreeSummonTime", lastFreeSummonTime);
  a("summonsSinceLastHero", summonsSinceLastHero);
  a("summonsSinceLastHeroPerRarity", summonsSinceLastHeroPerRarity);
  a("summonsSinceLastHeroPerRarityMap", summonsSinceLastHeroPerRarityMap);
  a("summonsSinceLastFeaturedHero", summonsSinceLastFeaturedHero);
  a("featuredHeroEventData", featuredHeroEventData);
}

}  // namespace velmora
