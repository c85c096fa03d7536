/*
 * Gives an event's state its own reward table, settles which hero it features and raises that
 * hero's weight. The table is built first, because the candidates are the heroes that the player
 * can draw from it. A hero already in the state is kept if still a candidate; otherwise the
 * event's rarities, the recently featured heroes and the event's type narrow the choice. Only then
 * is the table sorted and weighted, since that step needs a selected hero.
 */
#include "game/shop/summons/featured_hero_logic.h"

#include "core/build_info.h"
#include "core/collections/list_functions.h"
#include "core/collections/ref_lists.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/random/random_picks.h"
#include "core/text/format.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/shop/summons/i_player_summon_manager.h"

namespace velmora {

namespace {

using HeroIds = std::vector<int32_t>;
using Featured = FeaturedHeroEventDto::Featured;

// The pick functions return this when nothing fits, and ChooseHero then falls back to a random
// pick.
constexpr int32_t NO_HERO = 0;

void Trace(std::string_view step) { ErrorReportWrapper::Breadcrumb(Format("FeaturedHeroLogic.{0}", step)); }

void SetGeneralData(FeaturedHeroEventData& state, const Ref<FeaturedHeroEventDto>& dto,
                    const SummonConfigData& config) {
  Trace("SetGeneralData");
  state.eventDto = dto;
  state.isInitialized = true;
  state.clientVersion = BuildInfo::APP_VERSION;
  // Always a copy: the boost must not reach the summon's own table, which outlives the event.
  state.possibleRewards =
      state.AreRewardsFromDto() ? RewardBundle{"", CopiesOf(dto->configuration)} : config.possibleRewards.Copy();
}

// A hero with two entries in the table is listed twice, and so counts twice in a random pick. The
// entries' weights play no part in it.
HeroIds HeroesAmong(const std::vector<Ref<RewardProbability>>& entries) {
  HeroIds heroes;
  for (const Ref<RewardProbability>& entry : entries) {
    if (entry->playerReward->rewardType == RewardType::hero) heroes.push_back(entry->playerReward->itemId);
  }
  return heroes;
}

HeroIds MissingHeroes(const HeroIds& heroes, const Player& player) {
  return Where(heroes, [&](int32_t id) { return !player.HasCharacterInArmy(id); });
}

int32_t ApplyRandomLogic(const HeroIds& heroes) { return heroes.empty() ? NO_HERO : RandomElement(heroes); }

// Ranks the heroes that the player lacks by evo item balance and picks at random among the first
// few, so the top one is not certain. A player who has them all gets NO_HERO.
int32_t ApplyMaxOrbsLogic(const HeroIds& heroes, const Player& player) {
  const HeroIds nearest =
      OrderByDescending(MissingHeroes(heroes, player), [&](int32_t id) { return player.GetEvoItemBalance(id); });
  return ApplyRandomLogic(Take(nearest, GameConsts::FeaturedHero::MAX_ORBS_FROM_TOP_COUNT));
}

int32_t ApplyMissingHeroLogic(const HeroIds& heroes, int32_t preferredId, const Player& player) {
  const HeroIds missing = MissingHeroes(heroes, player);
  // The preferred hero wins only while the player lacks it; otherwise any missing hero will do.
  return Contains(missing, preferredId) ? preferredId : ApplyRandomLogic(missing);
}

int32_t ApplyLogic(const HeroIds& heroes, const Featured& featured, const Player& player) {
  Trace(Format("ApplyLogic ({0})", ToString(featured.typeId)));
  switch (featured.typeId) {
    case FeaturedHeroType::Random:
      return ApplyRandomLogic(heroes);
    case FeaturedHeroType::ExplicitHero:
      // The list has already lost the heroes of other rarities and those featured recently, so
      // even an explicitly named hero can be refused here.
      return Contains(heroes, featured.heroId) ? featured.heroId : NO_HERO;
    case FeaturedHeroType::MaxOrbs:
      return ApplyMaxOrbsLogic(heroes, player);
    case FeaturedHeroType::MissingHero:
      return ApplyMissingHeroLogic(heroes, featured.heroId, player);
  }
  // Reached only by a value outside the cases above. The event still gets a hero, through the
  // random fallback in ChooseHero.
  VortisanLogger::LogError(Format("Unknown type for featured hero logic {0}", ToString(featured.typeId)));
  return NO_HERO;
}

// Avoids the heroes that were featured last, where it can.
int32_t ChooseHero(const HeroIds& heroes, const Featured& featured, const Player& player) {
  const HeroIds allowed = Where(heroes, [&](int32_t id) {
    // An event that names no rarities accepts them all.
    return featured.rarities.empty() ||
           Contains(featured.rarities, DataLoader::GetCharactersBaseDataByID(id)->charValue);
  });
  const HeroIds refined = Where(allowed, [&](int32_t id) { return !Contains(player.Data().latestFeaturedHeroes, id); });
  const int32_t chosen = ApplyLogic(refined, featured, player);
  // The fallback ignores the event's type but keeps its rarities. With heroes 3 and 7 allowed, 3
  // featured recently and 3 named explicitly, only 7 is left after refining, the logic finds
  // nothing and 7 is chosen. Had both been featured recently, the pick would be between both
  // again. NO_HERO is left only when no hero has an allowed rarity.
  return chosen != NO_HERO ? chosen : ApplyRandomLogic(refined.empty() ? allowed : refined);
}

// The hero's own entry scores 2, another kind of reward with the same item id 1, and the rest 0.
// The type has to be checked because the id alone does not tell a hero from such a reward.
int32_t GetSortValueForReward(const PlayerReward& reward, int32_t selectedHeroId) {
  if (reward.itemId != selectedHeroId) return 0;
  return reward.rewardType == RewardType::hero ? 2 : 1;
}

// The table holds the selected hero, so its entry is the first after the sort.
void ModifySummonConfig(FeaturedHeroEventData& state) {
  Trace("ModifySummonConfig");
  auto& entries = state.possibleRewards.rewardProbabilities;
  SortByDescending(
      entries, [&](const auto& entry) { return GetSortValueForReward(*entry->playerReward, state.selectedHeroId); });
  // Widened before the multiplication so that a large weight cannot overflow, then clamped to the
  // int range.
  entries.front()->weight = SaturateToInt(int64_t{entries.front()->weight} * state.eventDto->featured.weightMultiplier);
}

}  // namespace

bool FeaturedHeroLogic::RegenerateEventForSummon(const SummonInstanceData& summon, FeaturedHeroEventData& state,
                                                 const Ref<FeaturedHeroEventDto>& dto, const Player& player,
                                                 const IPlayerSummonManager& summonManager) {
  SetGeneralData(state, dto, *summon.config);
  const HeroIds heroes = HeroesAmong(summonManager.GetAllRewardProbabilities(state.possibleRewards));
  // Keeps the featured hero steady when the event is regenerated. It is replaced only once the
  // rebuilt table no longer offers it to this player.
  if (!Contains(heroes, state.selectedHeroId)) state.selectedHeroId = ChooseHero(heroes, dto->featured, player);
  if (!state.HasSelectedHero()) {
    // By now the state already holds the new event and table, so a false result does not mean that
    // the state is unchanged.
    VortisanLogger::LogError(
        Format("Failed to select a hero for featured event (EventId: {0}, SummonId: {1})", dto->id, dto->summonId));
    return false;
  }
  ModifySummonConfig(state);
  return true;
}

}  // namespace velmora
